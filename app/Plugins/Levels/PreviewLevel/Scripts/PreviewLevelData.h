#pragma once

#include <memory>
#include <string>

#include "app/Plugins/Levels/BaseSpriteType.h"
#include "app/Plugins/Levels/LevelDataWithNavigationTitle.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::PreviewLevelSpace {

// An information page of a module: an optional picture, description and white panel.
class PreviewLevelData : public Sprout::LevelDataWithNavigationTitle {
public:
    // Programme, Theme, Module: that item's icon; Custom: Sprite; anything else: no picture.
    Sprout::BaseSpriteType ImageType = Sprout::BaseSpriteType::Custom;
    std::shared_ptr<Engine::Sprite> Sprite;
    // The texts follow how the child answered the last multiple-choice level.
    bool HasConditionalMessage = false;
    bool AddDescription = false;
    bool AddWhitePanel = false;
    bool IsWhitePanelTitleCustom = false;
    std::string WhitePanelTitleTitleKey;
    bool AddWhitePanelSprite = false;
    std::shared_ptr<Engine::Sprite> WhitePanelSprite;

    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::PreviewLevelSpace
