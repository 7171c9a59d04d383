#include "app/Plugins/UI/Scripts/ImageAnimator.h"

#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/UI/Image.h"

namespace Sprout {

void ImageAnimator::Awake()
{
    if (!_image)
        _image = GetComponent<Engine::Image>();
}

std::shared_ptr<Engine::Sprite> ImageAnimator::FirstSprite() const
{
    if (!_onceSprites.empty())
        return _onceSprites.front();
    if (!_loopSprites.empty())
        return _loopSprites.front();
    return nullptr;
}

void ImageAnimator::ResetOnceSprites()
{
    _index = 0;
    _timer = 0;
    _onceDone = false;
    if (_image)
        _image->SetSprite(FirstSprite());
}

void ImageAnimator::Update()
{
    if (_loopSprites.empty())
        return;
    _onceEmpty = _onceSprites.empty();
    const bool inLoop = _onceDone || _onceEmpty;
    // A finished non-looping animation rests on its last picture. Only the loop sequence can have
    // finished: a once sequence longer than the loop must play on to its end.
    if (inLoop && !_loop && _index >= _loopSprites.size())
        return;
    _timer += Engine::Time::DeltaTime();
    if (_framesPerSecond <= 0 || _timer < 1.0f / _framesPerSecond)
        return;
    _timer = 0;
    const Sprites& sequence = inLoop ? _loopSprites : _onceSprites;
    if (_index < sequence.size() && _image)
        _image->SetSprite(sequence[_index]);
    ++_index;
    if (_index < sequence.size())
        return;
    if (inLoop) {
        if (_loop)
            _index = 0;
    } else {
        _index = 0;
        _onceDone = true;
    }
    if (_destroyOnEnd)
        GetScene().Destroy(&Object());
}

} // namespace Sprout
