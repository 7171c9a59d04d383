#pragma once

#include "engine/Assets/AssetReference.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

// The pictures of a set in one language, for a set whose pictures differ per language.
struct LocalizedOptionSprites {
    // A SystemLanguage number.
    int _language = 0;
    Engine::AssetReference _questionSprite;
    Engine::AssetReference _answerSprite;
};

} // namespace Sprout::Levels::DragAndDropLevelSpace
