/*
 * Runs one placing and fade at a time: Start stops the previous one, then launches a routine that
 * waits for the end of the frame, places the content and leaves the tween in _fade.
 */
#include "app/Plugins/Avatar/Scripts/Designer/RowFadeIn.h"

#include "engine/Core/Component.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

namespace Sprout::Avatar {

void RowFadeIn::Hide(Engine::CanvasGroup& group)
{
    Stop();
    group.SetAlpha(0);
}

void RowFadeIn::Start(Engine::Component& owner, Engine::CanvasGroup& group, Engine::RectTransform& content,
                      std::function<Engine::Vector2()> position)
{
    Stop();
    _owner = &owner;
    _routine = owner.StartRoutine(Run(&group, &content, std::move(position)));
}

void RowFadeIn::Stop()
{
    // Both are stopped because before the frame ends only the routine is pending, and afterwards
    // only the tween.
    if (_owner && _routine)
        _owner->StopRoutine(_routine);
    _routine = 0;
    if (_fade)
        _fade->Kill();
    _fade.reset();
}

Engine::Routine RowFadeIn::Run(Engine::CanvasGroup* group, Engine::RectTransform* content, std::function<Engine::Vector2()> position)
{
    co_await Engine::EndOfFrame{};
    content->SetAnchoredPosition(position());
    _fade = Engine::Tweens::Fade(*group, 1, Duration);
    _fade->SetDelay(Delay);
}

} // namespace Sprout::Avatar
