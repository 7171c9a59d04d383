/*
 * Shows a memory card and animates its turns by scaling its width. A tap does not turn the card:
 * it raises OnCardOpened, and the listener decides whether to call FlipCard. _isFlipped changes as
 * soon as a turn begins, while _frontShown follows at mid-turn when the picture is swapped.
 */
#include "app/Plugins/Levels/MemoryLevel/Scripts/FlippableCard.h"

#include "app/Plugins/Levels/LevelPicture.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::MemoryLevelSpace {

namespace {
constexpr float CardPadding = 18;
}

Engine::Template FlippableCard::Template()
{
    return {"FlippableCard", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("Card", parent);
                Engine::Button* button = WidgetTemplates::TappableCard(*object);
                auto* card = object->AddComponent<FlippableCard>();
                // Framed is also handed the fitter field, which is still null here; Awake refuses
                // the card if it stays so.
                card->_cardImage = Sprout::LevelPicture::Framed(scene, *object, CardPadding, card->_aspectRatioFitter);
                card->_button = button;
                return object;
            }};
}

void FlippableCard::Awake()
{
    if (Engine::Guard::Refuses(!_button || !_cardImage || !_aspectRatioFitter, *this, "the card is not wired"))
        return;
    Listen(_button->OnClick, [this] {
        // Since _isFlipped is set at the start of a turn, a second tap on a card already turning
        // up raises nothing.
        if (!_isFlipped)
            OnCardOpened.Raise(*this);
    });
}

void FlippableCard::InitializeFlipCard(std::shared_ptr<Engine::Sprite> back, std::shared_ptr<Engine::Sprite> front, int imageId)
{
    _backSprite = std::move(back);
    _frontSprite = std::move(front);
    _imageId = imageId;
    _isFlipped = false;
    // Ends a turn or vanishing still under way, which would otherwise go on changing the scale set
    // below.
    Engine::Tweens::KillTarget(&Object());
    Rect().SetLocalRotation(0);
    Rect().SetLocalScale({1, 1});
    Show(false);
}

void FlippableCard::FlipCard(bool isFront)
{
    _isFlipped = isFront;
    const float half = isFront ? FlipUpHalfTime : FlipDownHalfTime;
    Engine::Tweens::KillTarget(&Object());
    // The sides are swapped at zero width, where the change cannot be seen. Turning up takes 0.2 +
    // 0.2 = 0.4 seconds, turning back 0.1 + 0.1 = 0.2.
    Engine::Tweens::Scale(Rect(), Engine::Vector2{0, 1}, half)->OnComplete([this, isFront, half] {
        Show(isFront);
        Engine::Tweens::Scale(Rect(), Engine::Vector2{1, 1}, half);
    });
}

void FlippableCard::VanishCard()
{
    // Counting as turned up also silences the tap handler, whatever the state of the button.
    _isFlipped = true;
    if (_button)
        _button->SetInteractable(false);
    Engine::Tweens::KillTarget(&Object());
    Engine::Tweens::Scale(Rect(), Engine::Vector2{0, 0}, VanishTime);
}

void FlippableCard::Show(bool front)
{
    _frontShown = front;
    if (!_cardImage || !_aspectRatioFitter)
        return;
    // A missing picture is passed on as null, and the colour still tells the sides apart: the
    // background colour for the front, the primary one for the back.
    Sprout::LevelPicture::Show(*_cardImage, *_aspectRatioFitter, front ? _frontSprite : _backSprite,
                               front ? UIStyle::Background() : UIStyle::Primary());
}

} // namespace Sprout::Levels::MemoryLevelSpace
