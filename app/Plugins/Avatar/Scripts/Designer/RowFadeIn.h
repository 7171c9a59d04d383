#pragma once

#include <functional>

#include "engine/Core/Routine.h"
#include "engine/Core/Vector2.h"
#include "engine/Tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Component;
class RectTransform;
}

namespace Sprout::Avatar {

// How a designer row comes in after a fill: at the end of the frame, once the layout has given
// the new content its size, the content is put in its place, then the row fades in. Hiding the
// row or filling it again stops the last fade first, so that no earlier fade brings it back.
class RowFadeIn {
public:
    static constexpr float Delay = 0.1f;
    static constexpr float Duration = 0.25f;

    // The row becomes transparent, its fade-in and placing stopped.
    void Hide(Engine::CanvasGroup& group);
    // Places the content where `position` says at the end of the frame, then fades the row in;
    // the routine runs on the owner, the row's component.
    void Start(Engine::Component& owner, Engine::CanvasGroup& group, Engine::RectTransform& content,
               std::function<Engine::Vector2()> position);
    void Stop();

private:
    Engine::Routine Run(Engine::CanvasGroup* group, Engine::RectTransform* content, std::function<Engine::Vector2()> position);

    Engine::Component* _owner = nullptr;
    Engine::RoutineId _routine = 0;
    Engine::TweenPtr _fade;
};

} // namespace Sprout::Avatar
