/*
 * Builds an answer card and carries its drag from press to release. A press records the card's
 * position and clears the drop mark; the start of the drag dresses the floating copy and makes the
 * card transparent; the end hides the copy, then either puts the card back or raises OnDropped.
 * That choice rests on _isDrop, so MarkDropped has to be called after the press and before the end
 * of the drag is handled.
 */
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/Option.h"

#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Draggable.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

namespace {

constexpr float PictureSize = 130;

} // namespace

Engine::Template Option::Template()
{
    return {"Option", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* card = scene.CreateObject("Option", parent);
                auto* option = card->AddComponent<Option>();
                option->_rectTransform = &card->Rect();
                option->_canvasGroup = card->AddComponent<Engine::CanvasGroup>();
                option->_background = card->AddComponent<Engine::Image>();
                option->_background->SetColor(UIStyle::Surface());
                option->_background->SetCornerRadius(UIStyle::ButtonRadius);
                option->_background->SetOutline(4, UIStyle::Primary());
                option->_layoutGroup = card->AddComponent<Engine::HorizontalLayoutGroup>();
                option->_layoutGroup->SetSpacing(UIStyle::BlockSpacing / 2);
                option->_layoutGroup->SetChildControl(true, true);
                option->_layoutGroup->SetChildForceExpand(false, true);
                option->_layoutGroup->SetChildAlignment(Engine::Alignment::MiddleLeft);
                // SetSprite later rewrites the left padding alone, to PictureMargin with a picture
                // and 0 without; the other three sides keep these values.
                option->_layoutGroup->SetPadding({0, 25, 15, 15});

                Engine::SceneObject* picture = scene.CreateObject("Picture", card);
                option->_image = picture->AddComponent<Engine::Image>();
                option->_image->SetPreserveAspect(true);
                // The picture takes no raycasts, so the pointer meets the card's background, on
                // the object that holds the Draggable.
                option->_image->SetRaycastTarget(false);
                auto* pictureSize = picture->AddComponent<Engine::LayoutElement>();
                pictureSize->SetPreferredWidth(PictureSize);
                // With the minimum equal to the preferred width, a long text cannot squeeze the
                // picture below 130.
                pictureSize->SetMinWidth(PictureSize);

                Engine::SceneObject* text = scene.CreateObject("Text", card);
                TextStyle style;
                style.size = UIStyle::BodySize;
                style.fitDownTo = 32;
                style.bold = true;
                style.alignment = Engine::Alignment::MiddleCenter;
                option->_text = WidgetTemplates::AddText(*text, style);
                text->AddComponent<Engine::LayoutElement>()->SetFlexibleWidth(1);

                option->_draggable = card->AddComponent<Engine::Draggable>();
                return card;
            }};
}

void Option::Awake()
{
    if (!_draggable)
        return;
    Listen(_draggable->OnPressed, [this] { OnPressed(); });
    Listen(_draggable->OnDragStarted, [this] { OnDragStarted(); });
    Listen(_draggable->OnDragEnded, [this](Engine::DropTarget* target) { OnDragEnded(target); });
}

void Option::SetText(const std::string& text)
{
    if (_text)
        _text->SetText(text);
}

const std::string& Option::Text() const
{
    // The caller gets a reference, so the empty text must outlive the call.
    static const std::string none;
    return _text ? _text->Text() : none;
}

void Option::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    // Kept so that OnDragStarted can give the copy the same picture.
    _sprite = sprite;
    if (_image) {
        _image->SetSprite(sprite);
        _image->Object().SetActive(sprite != nullptr);
    }
    if (_layoutGroup) {
        Engine::Padding padding = _layoutGroup->GetPadding();
        padding.left = sprite ? PictureMargin : 0;
        _layoutGroup->SetPadding(padding);
    }
}

void Option::OnPressed()
{
    // Clearing the mark at every press keeps an earlier drop from making the next release count as
    // one.
    _originalPosition = Rect().WorldPosition();
    _isDrop = false;
}

void Option::OnDragStarted()
{
    if (_dragCopy) {
        _dragCopy->SetText(Text());
        _dragCopy->SetSprite(_sprite);
        _dragCopy->Rect().SetSizeDelta(Rect().WorldRect().Size());
        _dragCopy->Rect().SetWorldPosition(Rect().WorldPosition());
        ShowCopy(true);
        _draggable->_carried = &_dragCopy->Rect();
    }
    // The card waits in its place, unseen, while its copy follows the finger.
    if (_canvasGroup)
        _canvasGroup->SetAlpha(0);
}

// The target passed in is ignored: a release over a target that never called MarkDropped counts as
// a miss. After a drop the card stays transparent until something calls ReturnToOriginalPosition
// or Hide.
void Option::OnDragEnded(Engine::DropTarget*)
{
    ShowCopy(false);
    if (!_isDrop) {
        ReturnToOriginalPosition();
        return;
    }
    OnDropped.Raise(this);
}

void Option::ShowCopy(bool shown)
{
    if (!_dragCopy)
        return;
    _dragCopy->_canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
    // The copy lies under the finger, so it must let raycasts through for the drop box beneath to
    // be found.
    _dragCopy->_canvasGroup->SetBlocksRaycasts(false);
    if (shown)
        _dragCopy->Object().SetAsLastSibling();
}

void Option::ReturnToOriginalPosition()
{
    _isDrop = false;
    // Undoes both effects of a drag, the place and the transparency, so it also serves a card that
    // was dropped and then turned down.
    Rect().SetWorldPosition(_originalPosition);
    if (_canvasGroup)
        Sprout::Utilities::UtilitiesClass::ToggleCanvasGroup(*_canvasGroup, true);
}

void Option::Hide()
{
    if (_canvasGroup)
        Sprout::Utilities::UtilitiesClass::ToggleCanvasGroup(*_canvasGroup, false);
}

} // namespace Sprout::Levels::DragAndDropLevelSpace
