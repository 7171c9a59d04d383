#pragma once

#include <memory>

#include "app/Plugins/Levels/LevelData.h"

namespace Sprout::Levels::TakePictureLevelSpace {

// A level without play: a module may list it, but loading it shows nothing.
class TakePictureLevelData : public Sprout::LevelData {
public:
    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::TakePictureLevelSpace
