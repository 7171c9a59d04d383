/*
 * Makes one hint at a time blink by keeping the running tween and its hint in statics shared by
 * all hints.
 */
#include "app/Plugins/Levels/CrosswordLevel/Scripts/Hint.h"

#include "engine/Core/SceneObject.h"
#include "engine/Tween/Tweens.h"

namespace Sprout::Levels::CrosswordLevelSpace {

void Hint::MakeHintBlink()
{
    if (_blink) {
        // Moved to a local so that _blink no longer refers to the old tween while it is killed.
        const Engine::TweenPtr running = std::move(_blink);
        if (running->IsActive())
            running->Kill(true);
        if (Hint* previous = _blinking.Get())
            previous->Rect().SetLocalScale({1, 1});
    }
    const Engine::Handle<Hint> self(this);
    _blink = Engine::Tweens::Scale(Rect(), BlinkScale, BlinkTime);
    // Yoyo reverses every second loop, so 4 loops shrink to half and grow back twice, ending at
    // full size.
    _blink->SetLoops(BlinkLoops, Engine::LoopType::Yoyo).SetOwner(this).OnComplete([self] {
        if (Hint* hint = self.Get())
            hint->Rect().SetLocalScale({1, 1});
    });
    _blinking = self;
}

void Hint::OnDestroy()
{
    // The blink may be another hint's: any destruction of the grid's hints ends it.
    if (_blink && _blink->IsActive())
        _blink->Kill();
    _blink.reset();
    _blinking = {};
}

} // namespace Sprout::Levels::CrosswordLevelSpace
