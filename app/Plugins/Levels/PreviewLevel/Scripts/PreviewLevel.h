#pragma once

#include <memory>
#include <string>

#include "app/Plugins/Levels/LevelWithNavigationTitle.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::PreviewLevelSpace {

class PreviewLevelData;

// An information page; continuing gives no points and moves the module on.
class PreviewLevel : public Sprout::LevelWithNavigationTitle {
public:
    std::shared_ptr<PreviewLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;
    std::shared_ptr<Sprout::LevelData> GetLevelData() const override;

    // The picture ImageType names; none when there is none.
    std::shared_ptr<Engine::Sprite> Picture() const;
    // The key of a text of the page: its prefix + "_" + name, with "positive_" or "negative_"
    // before the name when the page follows the last answers and they lean one way.
    std::string ConditionalKey(const std::string& name, const std::string& variantBefore = {}) const;
};

} // namespace Sprout::Levels::PreviewLevelSpace
