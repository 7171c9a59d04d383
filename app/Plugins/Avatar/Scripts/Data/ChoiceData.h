#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Color.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Avatar {

class AvatarChoices;

// One colour swatch of a part.
struct ColorData {
    Engine::Color32 Color;
};

// One picture choice of a part: what the avatar draws, what the designer's button shows, and
// whether the part's colour applies to it.
struct ZoomedSpriteData {
    std::shared_ptr<Engine::Sprite> NormalSprite;
    std::shared_ptr<Engine::Sprite> PreviewSprite;
    bool CanBeTinted = false;
};

// The authored choices of one avatar part. Each part class decides which indices of the student's
// choices its pictures and colours stand for; the base stands for none of them.
class ChoiceData {
public:
    virtual ~ChoiceData() = default;

    // The part's colours recolour another part: picking one of its pictures leaves colours alone.
    bool AreColorsForAnotherPart = false;
    std::vector<ColorData> Colors;
    std::vector<ZoomedSpriteData> SpritesData;

    virtual void UpdateColor(AvatarChoices& choices, int index) const;
    virtual Engine::Color32 GetColor(const AvatarChoices& choices) const;
    virtual void UpdateChoice(AvatarChoices& choices, int index) const;
};

} // namespace Sprout::Avatar
