/*
 * Builds the reconstitution screen and runs its play. Loading data makes the parts of all three
 * rows and the first head; drops and removals then update one slot per kind, and the slots decide
 * whether the validate button can be pressed. Validation compares the parts in the slots with the
 * question's ids, then moves to the next head, asks for the points popup, or sends wrong parts
 * back. Rows go from eyebrows to mouths but slots follow the part type, so the two indexes must
 * not be mixed.
 */
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelView.h"

#include "app/Plugins/Levels/PointsPopup.h"
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/Face.h"
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelData.h"
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Random.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Draggable.h"
#include "engine/UI/DropTarget.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout::Levels::ReconstitutionLevelSpace {

namespace {

constexpr float ButtonBottom = 90;
constexpr float RowHeight = 130;
constexpr float RowSpacing = 20;
constexpr float RowsBottom = ButtonBottom + UIStyle::ButtonHeight + UIStyle::PanelPadding;
// Three rows and the two gaps between them: 3 * 130 + 2 * 20 = 430 above the rows' bottom. The
// head's panel starts above this.
constexpr float RowsTop = RowsBottom + 3 * RowHeight + 2 * RowSpacing;
constexpr float CaptionWidth = 210;
constexpr float PartWidth = 160;
constexpr float PartHeight = 100;

// Where a part of each kind sits on the head: its width and the height of its middle, as shares
// of the head's (the part keeps its picture's shape).
struct Placement {
    float width;
    float middle;
};
// Heights are measured from the bottom of the head: eyebrows are centred at 0.69, eyes at 0.56,
// the mouth at 0.29. The mouth's values are also the fallback, so the function returns for a value
// outside the enum too.
constexpr Placement PlacementOf(FacePart::FacePartType type)
{
    switch (type) {
    case FacePart::FacePartType::Eyebrow:
        return {0.62f, 0.69f};
    case FacePart::FacePartType::Eye:
        return {0.62f, 0.56f};
    case FacePart::FacePartType::Mouth:
        break;
    }
    return {0.42f, 0.29f};
}

// The head is kept square inside its panel, whatever the panel's shape, so the placement shares
// refer to a stable area. Its picture keeps its own proportions within that square.
Engine::Template FaceTemplate()
{
    return {"Face", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("Face", parent);
                object->Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                auto* fitter = object->AddComponent<Engine::AspectRatioFitter>();
                fitter->SetAspectMode(Engine::AspectRatioFitter::AspectMode::FitInParent);
                fitter->SetAspectRatio(1);
                auto* image = object->AddComponent<Engine::Image>();
                image->SetPreserveAspect(true);
                image->SetEnabled(false);
                auto* face = object->AddComponent<Face>();
                face->_image = image;
                face->_dropTarget = object->AddComponent<Engine::DropTarget>();
                return object;
            }};
}

// The preferred size is what the row's layout group uses to set the part out. On the head there is
// no such group, and the anchors decide the size instead.
Engine::Template FacePartTemplate()
{
    return {"FacePart", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("FacePart", parent);
                auto* element = object->AddComponent<Engine::LayoutElement>();
                element->SetPreferredWidth(PartWidth);
                element->SetPreferredHeight(PartHeight);
                auto* image = object->AddComponent<Engine::Image>();
                image->SetPreserveAspect(true);
                image->SetEnabled(false);
                auto* part = object->AddComponent<FacePart>();
                part->_image = image;
                part->_draggable = object->AddComponent<Engine::Draggable>();
                return object;
            }};
}

// A white row of parts at that height above the rows' bottom, its caption first.
Engine::SceneObject* Row(Engine::Scene& scene, Engine::SceneObject& root, const char* name, float bottom, Engine::Label*& caption)
{
    Engine::SceneObject* row = scene.CreateObject(name, &root);
    // Anchored to the bottom edge across the full width, so the offsets give the side margins and
    // the row's exact lower and upper edges.
    row->Rect().SetAnchors({0, 0}, {1, 0});
    row->Rect().SetPivot({0.5f, 0});
    row->Rect().SetOffsetMin({UIStyle::SideMargin, bottom});
    row->Rect().SetOffsetMax({-UIStyle::SideMargin, bottom + RowHeight});
    auto* background = row->AddComponent<Engine::Image>();
    background->SetColor(UIStyle::Surface());
    background->SetCornerRadius(UIStyle::ButtonRadius);
    // The background is decoration and must not catch the pointer.
    background->SetRaycastTarget(false);
    auto* layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetPadding({24, 24, 15, 15});
    layout->SetSpacing(RowSpacing);
    layout->SetChildAlignment(Engine::Alignment::MiddleLeft);
    layout->SetChildControl(true, true);
    layout->SetChildForceExpand(false, false);
    Engine::SceneObject* label = scene.CreateObject("Caption", row);
    auto* element = label->AddComponent<Engine::LayoutElement>();
    element->SetPreferredWidth(CaptionWidth);
    // The row's 130 less the padding of 15 above and 15 below leaves 100, the same height as a
    // part.
    element->SetPreferredHeight(RowHeight - 30);
    caption = WidgetTemplates::AddText(*label, TextStyle{.size = UIStyle::CaptionSize, .fitDownTo = 24.0f, .bold = true,
                                                         .alignment = Engine::Alignment::MiddleLeft});
    return row;
}

} // namespace

Engine::Template ReconstitutionLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<ReconstitutionLevelState, ReconstitutionLevelView>(
        "ReconstitutionLevelState", false, channels, [](Engine::Scene& scene, Engine::SceneObject& root, ReconstitutionLevelView& view) {
            Engine::SceneObject* face = scene.CreateObject("FacePanel", &root);
            face->Rect().Stretch();
            face->Rect().SetOffsetMin({UIStyle::SideMargin, RowsTop + UIStyle::PanelPadding});
            face->Rect().SetOffsetMax({-UIStyle::SideMargin, -(UIStyle::NavigationBarHeight + UIStyle::BlockSpacing)});
            view._facePanel = face;
            // From the top: eyebrows, eyes, mouths, as they stand on a face.
            view._partPanel[0] = Row(scene, root, "Eyebrows", RowsBottom + 2 * (RowHeight + RowSpacing), view._captions[0]);
            // One row and one gap up, 130 + 20 = 150 above the mouths; the eyebrows are two such
            // steps up, at 300.
            view._partPanel[1] = Row(scene, root, "Eyes", RowsBottom + RowHeight + RowSpacing, view._captions[1]);
            view._partPanel[2] = Row(scene, root, "Mouths", RowsBottom, view._captions[2]);
            view._continueButton = WidgetTemplates::ContinueButton(scene, &root, ButtonBottom);
            view._faceTemplate = FaceTemplate();
            view._facePartTemplate = FacePartTemplate();
            // Made after the panel, the rows and the button, so it is the root's last child and a
            // dragged part rides over them.
            Engine::SceneObject* layer = scene.CreateObject("DragLayer", &root);
            layer->Rect().Stretch();
            view._dragLayer = layer;
        });
}

void ReconstitutionLevelView::SetDefaultTexts()
{
    View::SetDefaultTexts();
    // In the order of the captions, eyebrows first, not in the order of the part types.
    const char* keys[] = {"reconstitution_eyebrowes", "reconstitution_eyes", "reconstitution_mouths"};
    for (std::size_t panel = 0; panel < _captions.size(); ++panel) {
        if (_captions[panel])
            _captions[panel]->SetText(Sprout::Localization::GetString(keys[panel]));
    }
    if (_continueButton)
        _continueButton->SetText(Sprout::Localization::GetStringToUpper("validate"));
}

void ReconstitutionLevelView::AddListeners()
{
    View::AddListeners();
    if (_continueButton)
        _continueButton->AddListener([this] { CheckValidation(); });
}

// Parts are made before the question is shown: making them clears the slots and the old head, and
// would remove a head shown earlier.
void ReconstitutionLevelView::SetData(std::shared_ptr<ReconstitutionLevelData> data)
{
    _data = std::move(data);
    GenerateFacePart();
    ShowQuestion(0);
}

void ReconstitutionLevelView::GenerateFacePart()
{
    if (Engine::Guard::Refuses(!_facePanel || !_faceTemplate || !_facePartTemplate || !_data, *this, "no face panel, templates or data"))
        return;
    // Raised before any new picture is asked for, so requests of the previous load no longer
    // match.
    ++_load;
    // The slots and the head are forgotten first, as the objects they point to are destroyed
    // below.
    selectedFaceParts = {};
    headTransform = nullptr;
    // The parts of an earlier load go; each row's caption stays.
    for (Engine::SceneObject* panel : _partPanel) {
        // Child 0 is the caption, so child 1 is removed until the caption is alone.
        while (panel && panel->ChildCount() > 1) {
            Engine::SceneObject* part = panel->Child(1);
            // Detached before it is destroyed so that the child count drops at once; the loop
            // relies on that to end.
            part->SetParent(nullptr);
            GetScene().Destroy(part);
        }
    }
    // Works on a copy of the children, because detaching one changes the panel's own list. Parts
    // still on the old head go with it.
    for (Engine::SceneObject* leftover : std::vector<Engine::SceneObject*>(_facePanel->Children())) {
        leftover->SetParent(nullptr);
        GetScene().Destroy(leftover);
    }
    MakeParts(_data->_eyeList, FacePart::FacePartType::Eye, _partPanel[1]);
    MakeParts(_data->_eyebrowList, FacePart::FacePartType::Eyebrow, _partPanel[0]);
    MakeParts(_data->_mouthList, FacePart::FacePartType::Mouth, _partPanel[2]);
    for (Engine::SceneObject* panel : _partPanel) {
        // The count includes the caption. With four parts it is 5, and each of the ten moves takes
        // a child from 1 to 4 and puts it last, so the caption stays first. A row with a single
        // part has a count of 2 and is left as it is.
        const int count = static_cast<int>(panel->ChildCount());
        for (int move = 0; move < ShuffleMoves && count > 2; ++move)
            panel->Child(static_cast<std::size_t>(Engine::Random::Range(1, count)))->SetSiblingIndex(count - 1);
    }
}

void ReconstitutionLevelView::MakeParts(const std::vector<Engine::AssetReference>& pictures, FacePart::FacePartType type,
                                        Engine::SceneObject* panel)
{
    // Copied into the callbacks, to be compared with the view's counter when a picture arrives.
    const int load = _load;
    Engine::Handle<ReconstitutionLevelView> self(this);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        auto* part = GetScene().Instantiate(_facePartTemplate, panel)->GetComponent<FacePart>();
        // The position in the data's list, not in the row: the shuffle and later returns move the
        // object, while this stays comparable with the question's ids.
        part->Index = static_cast<int>(i);
        part->Type = type;
        part->_dragLayer = _dragLayer;
        Listen(part->OnDropped, [this](FacePart& dropped) { FacePart_OnDropped(dropped); });
        Listen(part->OnTakenOff, [this](FacePart& taken) { FacePart_OnTakenOff(taken); });
        // The picture may arrive after the part or the whole view is gone. Handles let the
        // callback notice this, where a plain pointer would dangle.
        Engine::Handle<FacePart> made(part);
        Sprout::RemoteAssetsController::GetAsset<Engine::Sprite>(pictures[i], [self, made, load](std::shared_ptr<Engine::Sprite> sprite) {
            if (self && made && self->_load == load)
                made->SetSprite(std::move(sprite));
        });
    }
}

// Puts up the head of one question, empties the slots and asks for the matching title. It does not
// remove an earlier head: GenerateFacePart and CheckValidation take that one away before they lead
// here.
void ReconstitutionLevelView::ShowQuestion(int questionIndex)
{
    // An index past the last question changes nothing.
    if (!_data || questionIndex >= static_cast<int>(_data->_questionList.size()))
        return;
    currentQuestionIndex = questionIndex;
    const ReconstitutionLevelData::QuestionInfo& question = _data->_questionList[static_cast<std::size_t>(questionIndex)];
    headTransform = GetScene().Instantiate(_faceTemplate, _facePanel)->GetComponent<Face>();
    // The handle ties the picture to this very head, so one that arrives after the head was
    // replaced is ignored and never lands on the next.
    Engine::Handle<Face> head(headTransform);
    Sprout::RemoteAssetsController::GetAsset<Engine::Sprite>(_data->_headList[static_cast<std::size_t>(question._headId)],
                                                              [head](std::shared_ptr<Engine::Sprite> sprite) {
                                                                  if (head)
                                                                      head->SetImage(std::move(sprite));
                                                              });
    // After a solved face the slots are already empty, so this loop then finds nothing to send
    // back.
    for (FacePart*& slot : selectedFaceParts) {
        if (slot)
            slot->ResetPart();
        slot = nullptr;
    }
    // Titles count from 1: question index 0 gives the prefix followed by "_game1_description".
    OnTitleRequested.Raise(Engine::Text::Format("{0}_game{1}_description", {_data->Prefix(), Engine::Text::Arg(questionIndex + 1)}));
    UpdateValidateButton();
}

// Called from the part's drag end, while the part is still a child of the drag layer. Fills the
// slot of its kind and fits the part to the head.
void ReconstitutionLevelView::FacePart_OnDropped(FacePart& facePart)
{
    // There is no head once the last face is solved; a part dropped then goes back to its row.
    if (!headTransform) {
        facePart.ResetPart();
        return;
    }
    // A reference, so that the assignment below changes the array itself. A part lifted from the
    // head keeps its slot while dragged, so dropping it there again only places it anew.
    FacePart*& slot = selectedFaceParts[static_cast<std::size_t>(facePart.Type)];
    // One part of each kind: the one on the head goes back for the new one.
    if (slot && slot != &facePart)
        slot->ResetPart();
    slot = &facePart;
    Engine::RectTransform& rect = facePart.Rect();
    facePart.Object().SetParent(&headTransform->Object());
    const Placement placement = PlacementOf(facePart.Type);
    const std::shared_ptr<Engine::Sprite> sprite = facePart._image ? facePart._image->GetSprite() : nullptr;
    // Height over width of the picture. Until the picture has come, or if it has no width, 0.4
    // stands in.
    const float shape = sprite && sprite->Width() > 0 ? sprite->Height() / sprite->Width() : 0.4f;
    const Engine::Vector2 head = headTransform->Rect().Size();
    // Turns the part's height into a share of the head's height. On a head of 400 by 400, a mouth
    // of shape 0.5 is 0.42 * 400 = 168 wide and 84 high, a share of 0.21. A head without a height
    // yet is treated as square.
    const float height = head.y > 0 ? placement.width * head.x * shape / head.y : placement.width * shape;
    // The same mouth spans 0.29 to 0.71 across and 0.185 to 0.395 up. With a zero size delta the
    // part fills exactly this area and follows the head when it is resized.
    rect.SetAnchors({0.5f - placement.width / 2, placement.middle - height / 2}, {0.5f + placement.width / 2, placement.middle + height / 2});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    rect.SetLocalScale({1, 1});
    UpdateValidateButton();
}

void ReconstitutionLevelView::FacePart_OnTakenOff(FacePart& facePart)
{
    FacePart*& slot = selectedFaceParts[static_cast<std::size_t>(facePart.Type)];
    // The slot is emptied only if it still holds this part, so that another part of the same kind
    // that took it is not lost.
    if (slot == &facePart)
        slot = nullptr;
    // The part goes back last in its row; only a part released away straight from its row regains
    // its former index.
    facePart.ResetPart();
    UpdateValidateButton();
}

// Must run after every change of the slots. Validation is open only with all three filled, whether
// the parts are right or not; locked parts count, as they keep their slots.
void ReconstitutionLevelView::UpdateValidateButton()
{
    if (!_continueButton)
        return;
    bool full = true;
    for (const FacePart* slot : selectedFaceParts)
        full = full && slot;
    _continueButton->SetInteractable(full);
}

void ReconstitutionLevelView::CheckValidation()
{
    if (!_data || !headTransform)
        return;
    const ReconstitutionLevelData::QuestionInfo& question = _data->_questionList[static_cast<std::size_t>(currentQuestionIndex)];
    // An empty slot is never right. If the question's eyebrow id is 2, only the eyebrow part with
    // index 2 passes, wherever the shuffle had put it.
    auto right = [&](FacePart::FacePartType type, int answer) {
        const FacePart* part = Placed(type);
        return part && part->Index == answer;
    };
    const bool eyebrow = right(FacePart::FacePartType::Eyebrow, question._eyebrowId);
    const bool eye = right(FacePart::FacePartType::Eye, question._eyeId);
    const bool mouth = right(FacePart::FacePartType::Mouth, question._mouthId);
    if (eyebrow && eye && mouth) {
        // All three answers being right proves that no slot is empty, so none is checked here. The
        // parts must leave before the head is destroyed, since they are its children and would go
        // with it. The reset also makes parts locked by an earlier try draggable for the next
        // face.
        for (FacePart*& slot : selectedFaceParts) {
            slot->ResetPart();
            slot = nullptr;
        }
        headTransform->Object().SetParent(nullptr);
        GetScene().Destroy(&headTransform->Object());
        // Cleared so that nothing uses the destroyed head; it stays null after the last question,
        // which also makes a further validation return early.
        headTransform = nullptr;
        const int questions = static_cast<int>(_data->_questionList.size());
        if (currentQuestionIndex + 1 < questions) {
            ShowQuestion(currentQuestionIndex + 1);
        } else {
            // The number of questions alone sets the points, not the number of tries: three faces
            // give 3 * 5 = 15.
            const int points = questions * PointsPerQuestion;
            // Completion is raised from the popup's callback, not here, so the screen stays until
            // then.
            Sprout::PointsPopup::Request(_data->Prefix(), "points_gained", points, [this, points] { OnCompleted.Raise(points); });
        }
    } else {
        // The right parts stay on the head, held; the wrong ones go back.
        for (const auto& [type, ok] : {std::pair{FacePart::FacePartType::Eyebrow, eyebrow}, std::pair{FacePart::FacePartType::Eye, eye},
                                        std::pair{FacePart::FacePartType::Mouth, mouth}}) {
            FacePart*& slot = selectedFaceParts[static_cast<std::size_t>(type)];
            if (!slot)
                continue;
            if (ok) {
                // A locked part keeps its slot, so only the kinds sent back have to be filled
                // again.
                slot->Lock();
            } else {
                slot->ResetPart();
                slot = nullptr;
            }
        }
    }
    // After wrong parts went back this disables the button until their slots are filled; after a
    // solved face all slots are empty and it is disabled too.
    UpdateValidateButton();
}

} // namespace Sprout::Levels::ReconstitutionLevelSpace
