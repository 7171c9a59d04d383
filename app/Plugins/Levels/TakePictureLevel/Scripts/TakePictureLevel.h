#pragma once

#include <memory>

#include "app/Plugins/Levels/Level.h"

namespace Sprout::Levels::TakePictureLevelSpace {

class TakePictureLevelData;

// Loading it changes nothing: no screen, no points, no progression.
class TakePictureLevel : public Sprout::Level {
public:
    std::shared_ptr<TakePictureLevelData> Data;

    void Load(Sprout::StateEventChannel&, Sprout::Animation) override {}
    bool ShowsAScreen() const override { return false; }
};

} // namespace Sprout::Levels::TakePictureLevelSpace
