/*
 * Builds a card and runs its drag. The root keeps the row in the column, while two children
 * stretched over it, the slot and the face, take turns being seen. When a drag starts, the card
 * registers itself in its CardsContainer, hides its face and gives the Draggable a floating copy
 * to carry; each other card the pointer then enters moves the registered card to its own sibling
 * index. The end of the drag clears the registration and brings the face back. The order of
 * siblings is therefore the child's answer, and no separate list of rows has to follow it.
 */
#include "app/Plugins/Levels/SortLevel/Scripts/DraggableCard.h"

#include "app/Plugins/Levels/SortLevel/Scripts/CardsContainer.h"
#include "app/Plugins/Levels/SortLevel/Scripts/HoveredCard.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Draggable.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout::Levels::SortLevelSpace {

namespace {

constexpr float PictureSize = 110;
constexpr float CheckSize = 64;

} // namespace

Engine::Template DraggableCard::Template(float height)
{
    return {"DraggableCard", [height](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* root = scene.CreateObject("DraggableCard", parent);
                root->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(height);
                auto* card = root->AddComponent<DraggableCard>();
                card->_rectTransform = &root->Rect();

                Engine::SceneObject* slot = scene.CreateObject("Slot", root);
                slot->Rect().Stretch();
                card->_slot = slot->AddComponent<Engine::Image>();
                // Only this local copy of the color is thinned to 12% opacity, so the fill stays
                // faint behind the full-strength outline.
                Engine::Color tint = UIStyle::Primary();
                tint.a = 0.12f;
                card->_slot->SetColor(tint);
                card->_slot->SetOutline(4, UIStyle::Primary());
                card->_slot->SetCornerRadius(UIStyle::ButtonRadius);
                card->_slot->SetRaycastTarget(false);
                // Off at rest; Hide turns it on and Show turns it off, always opposite to the
                // face.
                card->_slot->SetEnabled(false);

                Engine::SceneObject* face = scene.CreateObject("Face", root);
                face->Rect().Stretch();
                card->_canvasGroup = face->AddComponent<Engine::CanvasGroup>();
                card->_background = face->AddComponent<Engine::Image>();
                card->_background->SetColor(UIStyle::Surface());
                card->_background->SetCornerRadius(UIStyle::ButtonRadius);
                card->_layoutGroup = face->AddComponent<Engine::HorizontalLayoutGroup>();
                card->_layoutGroup->SetSpacing(UIStyle::BlockSpacing / 2);
                card->_layoutGroup->SetChildControl(true, true);
                card->_layoutGroup->SetChildForceExpand(false, true);
                card->_layoutGroup->SetChildAlignment(Engine::Alignment::MiddleLeft);
                card->_layoutGroup->SetPadding({UIStyle::BlockSpacing, 0, 12, 12});

                Engine::SceneObject* text = scene.CreateObject("Text", face);
                TextStyle style;
                style.fitDownTo = 32;
                style.bold = true;
                style.alignment = Engine::Alignment::MiddleLeft;
                card->_text = WidgetTemplates::AddText(*text, style);
                text->AddComponent<Engine::LayoutElement>()->SetFlexibleWidth(1);

                Engine::SceneObject* picture = scene.CreateObject("Picture", face);
                card->_image = ScreenTemplate::Picture(*picture);
                auto* pictureSize = picture->AddComponent<Engine::LayoutElement>();
                pictureSize->SetPreferredWidth(PictureSize);
                pictureSize->SetMinWidth(PictureSize);

                // Over the card's corner, out of its layout.
                Engine::SceneObject* check = scene.CreateObject("Check", face);
                check->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
                check->Rect().SetAnchors({1, 1}, {1, 1});
                check->Rect().SetSizeDelta({CheckSize, CheckSize});
                // Measured from the face's upper right corner: -64 / 4 = -16 on both axes.
                check->Rect().SetAnchoredPosition({-CheckSize / 4, -CheckSize / 4});
                card->_checkImage = check->AddComponent<Engine::Image>();
                card->_checkImage->SetColor(UIStyle::Correct());
                // Half the side, 64 / 2 = 32, which rounds the square into a disc.
                card->_checkImage->SetCornerRadius(CheckSize / 2);
                card->_checkImage->SetRaycastTarget(false);
                Engine::SceneObject* mark = scene.CreateObject("Mark", check);
                mark->Rect().Stretch();
                // An inset of 14 on every side leaves 64 - 28 = 36 for the mark inside the disc.
                mark->Rect().SetOffsetMin({14, 14});
                mark->Rect().SetOffsetMax({-14, -14});
                ScreenTemplate::Picture(*mark)->SetSprite(Engine::Sprite::Load("Pictures/YNLevel/Yes.svg"));

                card->_draggable = root->AddComponent<Engine::Draggable>();
                card->_draggable->_horizontal = false;
                // Released anywhere, the card stays in the row it has reached.
                card->_draggable->_returnsToStart = false;
                return root;
            }};
}

// Connects the drag events, so the template must have set _draggable by the time this runs;
// without it the card never starts a drag.
void DraggableCard::Awake()
{
    if (!_draggable)
        return;
    Listen(_draggable->OnDragStarted, [this] { OnBeginDrag(); });
    Listen(_draggable->OnDragEnded, [this](Engine::DropTarget*) { OnEndDrag(); });
}

// The floating copy is a child of the same column and counts as a sibling too. The comparison
// holds only while the copy comes after the cards, which GameController::ShuffleCards sees to.
bool DraggableCard::IsPlacedCorrectly() const { return CorrectIndex == Object().SiblingIndex(); }

void DraggableCard::SetText(const std::string& text)
{
    if (_text)
        _text->SetText(text);
}

const std::string& DraggableCard::Text() const
{
    // The method returns a reference, so the fallback must outlive the call; a local string would
    // leave the caller with a dangling one.
    static const std::string none;
    return _text ? _text->Text() : none;
}

// Keeps its own reference in _sprite, which OnBeginDrag later hands to the floating copy. A null
// sprite is a normal input: it switches the picture object off and closes the gap on the right.
void DraggableCard::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    _sprite = sprite;
    if (_layoutGroup) {
        Engine::Padding padding = _layoutGroup->GetPadding();
        // 25 with a picture, 0 without; the other three sides are read back first and so keep the
        // template's values.
        padding.right = sprite ? PictureMargin : 0;
        _layoutGroup->SetPadding(padding);
    }
    if (_image) {
        // Must stay before the next line, which moves the pointer out and leaves it null.
        _image->Object().SetActive(sprite != nullptr);
        _image->SetSprite(std::move(sprite));
    }
}

bool DraggableCard::ShowsPicture() const { return _image && _image->Object().ActiveSelf() && _sprite; }

void DraggableCard::ToggleCheckImage(bool shown)
{
    if (_checkImage)
        _checkImage->Object().SetActive(shown);
}

// Blocks input at three levels: the Draggable is disabled, the face lets pointer rays through, and
// the flag makes the handlers below return early. Nothing here undoes it, so a card used in a
// correction is not turned back into a playable one.
void DraggableCard::SetCorrection()
{
    _isCorrection = true;
    if (_draggable)
        _draggable->SetEnabled(false);
    if (_canvasGroup) {
        _canvasGroup->SetBlocksRaycasts(false);
        _canvasGroup->SetInteractable(false);
    }
}

// Works on the face and the slot and leaves the root active, so the card keeps its row in the
// layout, and its sibling index, during the drag.
void DraggableCard::Hide()
{
    if (_canvasGroup)
        Sprout::Utilities::UtilitiesClass::ToggleCanvasGroup(*_canvasGroup, false);
    if (_slot)
        _slot->SetEnabled(true);
}

void DraggableCard::Show()
{
    if (_canvasGroup)
        Sprout::Utilities::UtilitiesClass::ToggleCanvasGroup(*_canvasGroup, true);
    if (_slot)
        _slot->SetEnabled(false);
}

// The press itself changes nothing; a drag begins through the Draggable's event.
void DraggableCard::OnPointerDown(Engine::PointerEventData&) {}

void DraggableCard::OnPointerUp(Engine::PointerEventData&)
{
    // The listener reads sibling indices, which were already updated while the pointer passed over
    // the cards. It makes no difference, then, whether this runs before or after OnEndDrag.
    if (!_isCorrection)
        OnCardMoved.Raise();
}

// Runs on the card being passed over, not on the one being dragged, which it finds through the
// shared container.
void DraggableCard::OnPointerEnter(Engine::PointerEventData&)
{
    if (_isCorrection || !_container)
        return;
    DraggableCard* dragged = _container->ObjectBeingDragged();
    if (!dragged || dragged == this)
        return;
    // With A, B, C, D in the column and A dragged onto C, A gets index 2 and the column becomes B,
    // C, A, D. The move happens at once, before the release.
    dragged->Object().SetSiblingIndex(Object().SiblingIndex());
}

void DraggableCard::OnBeginDrag()
{
    if (_isCorrection || !_container)
        return;
    // From here on the other cards can find this one; OnEndDrag relies on the same entry to
    // recognize its own drag.
    _container->SetObjectBeingDragged(this);
    Hide();
    HoveredCard* copy = _container->GetHoveredCard();
    if (!copy || !_draggable)
        return;
    // The copy takes its size, content and position from this card before it is shown, so it
    // appears exactly over the row just emptied.
    const Engine::Vector2 size = Rect().WorldRect().Size();
    copy->SetSize(size.x, size.y);
    copy->SetSprite(ShowsPicture() ? _sprite : nullptr);
    copy->SetText(Text());
    copy->Rect().SetWorldPosition(Rect().WorldPosition());
    copy->Show();
    // The Draggable moves the copy instead of the card, whose own position stays under the control
    // of the column's layout.
    _draggable->_carried = &copy->Rect();
}

void DraggableCard::OnEndDrag()
{
    // Skips a drag that OnBeginDrag did not register, and keeps one card from ending another
    // card's drag.
    if (!_container || _container->ObjectBeingDragged() != this)
        return;
    _container->SetObjectBeingDragged(nullptr);
    if (HoveredCard* copy = _container->GetHoveredCard())
        copy->Hide();
    Show();
}

} // namespace Sprout::Levels::SortLevelSpace
