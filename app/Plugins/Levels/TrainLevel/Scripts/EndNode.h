#pragma once

#include <memory>

#include "app/Plugins/Levels/TrainLevel/Scripts/PathNode.h"
#include "engine/Core/Event.h"
#include "engine/Tween/Tween.h"

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::TrainLevelSpace {

// A station: the house of one category, which tells when a picture arrives and shows a mark
// for a short while.
class EndNode : public PathNode {
public:
    static constexpr float MarkSeconds = 0.5f;

    // Set by the template:
    Engine::Image* _image = nullptr;
    Engine::Image* _validationImage = nullptr;
    Engine::Label* _houseName = nullptr;

    // Its category, numbered by the track.
    int Category = 0;

    Engine::Event<MovingItem&> OnEndReached;

    void ShowValidationImage(std::shared_ptr<Engine::Sprite> sprite);
    bool ShowsValidationImage() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnItemEntered(MovingItem& item) override;

private:
    Engine::TweenPtr _hideLT;
};

} // namespace Sprout::Levels::TrainLevelSpace
