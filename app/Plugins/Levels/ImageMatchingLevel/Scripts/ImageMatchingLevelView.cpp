/*
 * Runs the picture puzzle from its data to its points. SetData shows the first question; its
 * panels are made empty, the sprites are requested, and each arrival cuts one picture into parts.
 * The last arrival shuffles the parts, and from then on each drop swaps two of them and checks the
 * result. There is no separate model of the board: the order of the parts under their panels is
 * the state that the shuffle, the swap and the check all work on. Update lays the panels out again
 * whenever the container's size differs from the one last laid out for.
 */
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelView.h"

#include <algorithm>

#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/DraggableImagePart.h"
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelData.h"
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelState.h"
#include "app/Plugins/Levels/PointsPopup.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Random.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/Core/Log.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Draggable.h"
#include "engine/UI/DropTarget.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::ImageMatchingLevelSpace {

namespace {

constexpr float Top = UIStyle::NavigationBarHeight + UIStyle::BlockSpacing;
constexpr float ButtonBottom = 90;
// The picture area ends above the validate button, with a padding between them.
constexpr float Bottom = ButtonBottom + UIStyle::ButtonHeight + UIStyle::PanelPadding;
// A dragged part shows faintly where it was taken from.
constexpr float TakenAlpha = 0.35f;

Engine::Template PanelTemplate()
{
    return {"ImagePanel", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::SceneObject* panel = scene.CreateObject("ImagePanel", parent);
                // Centred anchors make the positions set in UpdateLayout count from the middle of
                // the container.
                panel->Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                // The gaps between the parts show the panel's white, as lines of the cut.
                auto* background = panel->AddComponent<Engine::Image>();
                background->SetColor(UIStyle::Surface());
                background->SetRaycastTarget(false);
                auto* grid = panel->AddComponent<Engine::GridLayoutGroup>();
                // Filling from the upper left, row by row, makes a part's place among its siblings
                // equal column + row * columns. PartIndex is numbered the same way, and IsSolved
                // compares the two.
                grid->SetStartCorner(Engine::GridLayoutGroup::Corner::UpperLeft);
                grid->SetStartAxis(Engine::GridLayoutGroup::StartAxis::Horizontal);
                grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
                grid->SetSpacing({ImageMatchingLevelView::PartGap, ImageMatchingLevelView::PartGap});
                grid->SetChildAlignment(Engine::Alignment::MiddleCenter);
                return panel;
            }};
}

Engine::Template PartTemplate()
{
    return {"ImagePart", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("ImagePart", parent);
                auto* image = object->AddComponent<Engine::Image>();
                // A picture that could not be had still shows its parts, in grey.
                image->SetColor(UIStyle::Disabled());
                auto* part = object->AddComponent<DraggableImagePart>();
                part->_image = image;
                part->_draggable = object->AddComponent<Engine::Draggable>();
                // Each part is both draggable and a place to drop on, since a move is a swap of
                // two parts.
                object->AddComponent<Engine::DropTarget>();
                return object;
            }};
}

// The parts of a panel, in their order.
std::vector<DraggableImagePart*> PartsOf(const Engine::SceneObject& panel)
{
    std::vector<DraggableImagePart*> parts;
    // Follows the sibling order, which is what the grid shows; children that are not parts are
    // passed over.
    for (Engine::SceneObject* child : panel.Children()) {
        if (auto* part = child->GetComponent<DraggableImagePart>())
            parts.push_back(part);
    }
    return parts;
}

} // namespace

Engine::Template ImageMatchingLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<ImageMatchingLevelState, ImageMatchingLevelView>(
        "ImageMatchingLevelState", false, channels, [](Engine::Scene& scene, Engine::SceneObject& root, ImageMatchingLevelView& view) {
            Engine::SceneObject* container = scene.CreateObject("Pictures", &root);
            container->Rect().Stretch();
            container->Rect().SetOffsetMin({UIStyle::SideMargin, Bottom});
            container->Rect().SetOffsetMax({-UIStyle::SideMargin, -Top});
            view._gridContainer = container;
            view._continueButton = WidgetTemplates::ContinueButton(scene, &root, ButtonBottom);
            view._imagePanelTemplate = PanelTemplate();
            view._imagePartTemplate = PartTemplate();
            Engine::SceneObject* ghost = scene.CreateObject("DraggedPart", &root);
            ghost->Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            view._dragGhost = ghost->AddComponent<Engine::Image>();
            // The ghost lies under the finger during a drag, so it must not catch the pointer in
            // place of the part below it.
            view._dragGhost->SetRaycastTarget(false);
            ghost->SetActive(false);
        });
}

void ImageMatchingLevelView::SetDefaultTexts()
{
    View::SetDefaultTexts();
    if (_continueButton)
        _continueButton->SetText(Sprout::Localization::GetStringToUpper("validate"));
}

void ImageMatchingLevelView::AddListeners()
{
    View::AddListeners();
    if (_continueButton)
        _continueButton->AddListener([this] { NextQuestion(); });
}

void ImageMatchingLevelView::SetData(std::shared_ptr<ImageMatchingLevelData> data)
{
    _data = std::move(data);
    // Back to the first question before showing, as an earlier visit may have left the index
    // further on.
    currentQuestionIndex = 0;
    ShowQuestion();
}

void ImageMatchingLevelView::ShowQuestion()
{
    if (Engine::Guard::Refuses(!_data || currentQuestionIndex >= static_cast<int>(_data->_questionList.size()), *this, "no question to show"))
        return;
    PrepareImageForCurrentQuestion();
    // Titles count from 1: for a prefix "abc" the first question asks for "abc_game1_description".
    OnTitleRequested.Raise(Engine::Text::Format("{0}_game{1}_description", {_data->Prefix(), Engine::Text::Arg(currentQuestionIndex + 1)}));
    // Stays off until a drop makes every picture whole.
    if (_continueButton)
        _continueButton->SetInteractable(false);
}

void ImageMatchingLevelView::PrepareImageForCurrentQuestion()
{
    if (Engine::Guard::Refuses(!_gridContainer || !_imagePanelTemplate || !_imagePartTemplate, *this, "no picture container or templates"))
        return;
    // The new number marks the requests made below; answers still on their way for an earlier
    // question carry an older one and are ignored.
    const int question = ++_question;
    Sprout::Utilities::UtilitiesClass::DestroyChildren(*_gridContainer);
    // The panels have just been destroyed, so the pointers to them must go too.
    _partPanel.clear();
    const auto& pictures = _data->_questionList[static_cast<std::size_t>(currentQuestionIndex)]._imageList;
    _pictures.assign(pictures.size(), nullptr);
    // Until its picture arrives a panel is laid out as a square.
    _aspects.assign(pictures.size(), 1.0f);
    _picturesCut = 0;
    // All panels are made before the first request. Were both done in one loop, a sprite delivered
    // at once would be the first of one panel, and the shuffle would start with the other pictures
    // still missing.
    for (std::size_t p = 0; p < pictures.size(); ++p) {
        Engine::SceneObject* panel = GetScene().Instantiate(_imagePanelTemplate, _gridContainer);
        panel->SetName("ImagePanel" + std::to_string(p));
        _partPanel.push_back(panel);
    }
    // No container has this size, so the next Update lays out the new panels.
    _laidOutFor = {-1, -1};
    Engine::Handle<ImageMatchingLevelView> self(this);
    for (std::size_t p = 0; p < pictures.size(); ++p) {
        Sprout::RemoteAssetsController::GetAsset<Engine::Sprite>(pictures[p], [self, question, p](std::shared_ptr<Engine::Sprite> sprite) {
            // The handle turns null when the view is gone; the number guards against a question
            // that has been left.
            if (!self || self->_question != question)
                return;
            self->CutPicture(p, sprite);
            // A missing sprite counts as well, so one absent picture does not hold up the others.
            // The count is raised before the shuffle because IsSolved, which the shuffle asks,
            // answers false until every picture is cut.
            if (++self->_picturesCut == self->_partPanel.size()) {
                self->ShuffleImageAfterLoad();
                self->CheckValidation();
            }
        });
    }
}

void ImageMatchingLevelView::CutPicture(std::size_t picture, const std::shared_ptr<Engine::Sprite>& sprite)
{
    const ImageMatchingLevelData::Grid grid = _data->_questionList[static_cast<std::size_t>(currentQuestionIndex)]._imageGrid;
    Engine::SceneObject* panel = _partPanel[picture];
    // The column count has to be the one used for PartIndex below, or a whole picture would not
    // look whole.
    panel->GetComponent<Engine::GridLayoutGroup>()->SetConstraintCount(grid.x);
    _pictures[picture] = sprite;
    if (!sprite)
        Engine::Log::Error("Image matching " + _data->Prefix() + ": picture " + std::to_string(picture + 1) + " could not be had");
    // The sprite may be just a region of a larger texture, so the cuts start from the region's own
    // corner. Without a sprite the area is not used for cutting.
    const Engine::Rect area = sprite ? sprite->TextureRect() : Engine::Rect();
    // Only a real size replaces the aspect of 1, which keeps the divisions by aspect in
    // UpdateLayout away from zero.
    if (area.width > 0 && area.height > 0)
        _aspects[picture] = area.width / area.height;
    const float width = area.width / static_cast<float>(grid.x);
    const float height = area.height / static_cast<float>(grid.y);
    for (int row = 0; row < grid.y; ++row) {
        for (int column = 0; column < grid.x; ++column) {
            auto* part = GetScene().Instantiate(_imagePartTemplate, panel)->GetComponent<DraggableImagePart>();
            part->ImageIndex = static_cast<int>(picture);
            // In a grid of 3 columns, the part in column 1 of row 1 gets 1 + 1 * 3 = 4.
            part->PartIndex = column + row * grid.x;
            // Texture pixels count from the bottom: row 0 is the picture's top.
            if (sprite) {
                // With an area of 400 x 300 at the origin cut 2 x 2, a part measures 200 x 150;
                // row 0 starts at y = 0 + 300 - 150 = 150 and row 1 at y = 0. The parts share the
                // picture's texture and differ only in their rectangle.
                part->SetSprite(std::make_shared<Engine::Sprite>(
                    sprite->GetTexture(), Engine::Rect(area.x + width * static_cast<float>(column),
                                                       area.y + area.height - height * static_cast<float>(row + 1), width, height)));
                part->_image->SetColor(Engine::Color::White());
            }
            // The drag carries the one shared ghost, while the part itself keeps its cell in the
            // grid until a drop swaps it.
            part->_draggable->_carried = &_dragGhost->Object().Rect();
            Listen(part->OnDropped, [this](DraggableImagePart& dragged, DraggableImagePart& target) { ImagePart_OnDropped(dragged, target); });
            Listen(part->_draggable->OnDragStarted, [this, part] { OnPartTaken(*part); });
            Listen(part->_draggable->OnDragEnded, [this, part](Engine::DropTarget*) { OnPartLeft(*part); });
        }
    }
    // The picture's true aspect may differ from the square assumed so far, so the layout is due
    // again.
    _laidOutFor = {-1, -1};
}

void ImageMatchingLevelView::ShuffleImageAfterLoad()
{
    const int panels = static_cast<int>(_partPanel.size());
    for (int i = 0; i < panels; ++i) {
        // Each position in turn trades with one drawn from any panel, itself included: two
        // pictures of 2 x 2 make 8 draws. A swap leaves the number of parts in each panel as it
        // was, so the loop's bound holds while parts move.
        for (std::size_t k = 0; k < _partPanel[static_cast<std::size_t>(i)]->Children().size(); ++k) {
            Engine::SceneObject* partner = _partPanel[static_cast<std::size_t>(Engine::Random::Range(0, panels))];
            const int other = Engine::Random::Range(0, static_cast<int>(partner->Children().size()));
            DraggableImagePart* first = PartAt(*_partPanel[static_cast<std::size_t>(i)], k);
            DraggableImagePart* second = PartAt(*partner, static_cast<std::size_t>(other));
            if (first && second && first != second)
                Swap(*first, *second);
        }
    }
    // A draw that leaves every picture whole would give the child nothing to do, and the validate
    // button, which only a swap enables, could never be pressed: two parts change places. Every
    // picture has at least two parts.
    if (IsSolved()) {
        DraggableImagePart* first = PartAt(*_partPanel[0], 0);
        DraggableImagePart* second = PartAt(*_partPanel[0], 1);
        if (first && second)
            Swap(*first, *second);
    }
}

DraggableImagePart* ImageMatchingLevelView::PartAt(const Engine::SceneObject& panel, std::size_t position)
{
    // Positions count parts, not children, and one past the end gives null.
    const std::vector<DraggableImagePart*> parts = PartsOf(panel);
    return position < parts.size() ? parts[position] : nullptr;
}

void ImageMatchingLevelView::Swap(DraggableImagePart& first, DraggableImagePart& second)
{
    Engine::SceneObject& a = first.Object();
    Engine::SceneObject& b = second.Object();
    Engine::SceneObject* panelA = a.Parent();
    Engine::SceneObject* panelB = b.Parent();
    // Both places are read before anything moves, since the first move already shifts the
    // siblings.
    const int indexA = a.SiblingIndex();
    const int indexB = b.SiblingIndex();
    if (panelA == panelB) {
        // The later one first, so that moving it does not shift the other's place.
        Engine::SceneObject& early = indexA < indexB ? a : b;
        Engine::SceneObject& late = indexA < indexB ? b : a;
        const int earlyIndex = std::min(indexA, indexB);
        const int lateIndex = std::max(indexA, indexB);
        // Moving P and R in P Q R S: P goes to index 2, giving Q R P S, then R goes to index 0,
        // giving R Q P S. Q is back where it was.
        early.SetSiblingIndex(lateIndex);
        late.SetSiblingIndex(earlyIndex);
        return;
    }
    // The second part leaves its panel only after the first has taken its index, so the first
    // slips into exactly that place once it is gone.
    a.SetParent(panelB);
    a.SetSiblingIndex(indexB);
    b.SetParent(panelA);
    b.SetSiblingIndex(indexA);
}

void ImageMatchingLevelView::ImagePart_OnDropped(DraggableImagePart& dragged, DraggableImagePart& target)
{
    Swap(dragged, target);
    // Checked after every swap, so breaking up a finished picture switches the button off again.
    CheckValidation();
}

bool ImageMatchingLevelView::IsSolved() const
{
    // Before the last picture is cut, the panels filled so far stand in perfect order and would
    // pass as solved.
    if (_partPanel.empty() || _picturesCut < _partPanel.size())
        return false;
    // A whole picture may stand in another picture's panel.
    for (const Engine::SceneObject* panel : _partPanel) {
        const std::vector<DraggableImagePart*> parts = PartsOf(*panel);
        for (std::size_t k = 0; k < parts.size(); ++k) {
            // The parts must be in order and all come from the picture of the panel's first part,
            // whichever picture that is.
            if (parts[k]->PartIndex != static_cast<int>(k) || parts[k]->ImageIndex != parts[0]->ImageIndex)
                return false;
        }
    }
    return true;
}

void ImageMatchingLevelView::CheckValidation()
{
    if (_continueButton)
        _continueButton->SetInteractable(IsSolved());
}

void ImageMatchingLevelView::OnPartTaken(DraggableImagePart& part)
{
    if (!_dragGhost)
        return;
    Engine::RectTransform& ghost = _dragGhost->Object().Rect();
    // Sprite and colour go together: a grey part without a sprite gives a grey ghost. The ghost
    // serves every part in turn, so all of this is set again on each drag.
    _dragGhost->SetSprite(part._image->GetSprite());
    _dragGhost->SetColor(part._image->GetColor());
    ghost.SetSizeDelta(part.Rect().WorldRect().Size());
    ghost.SetWorldPosition(part.Rect().WorldPosition());
    _dragGhost->Object().SetActive(true);
    // A part without a CanvasGroup simply keeps its full opacity.
    if (auto* group = part.GetComponent<Engine::CanvasGroup>())
        group->SetAlpha(TakenAlpha);
}

void ImageMatchingLevelView::OnPartLeft(DraggableImagePart& part)
{
    // Runs at the end of a drag whether or not it ended on a target, so a part let go over nothing
    // gets its look back too.
    if (_dragGhost)
        _dragGhost->Object().SetActive(false);
    if (auto* group = part.GetComponent<Engine::CanvasGroup>())
        group->SetAlpha(1);
}

void ImageMatchingLevelView::Update()
{
    View::Update();
    // Covers a resized container as well as the resets made when a question starts or a picture is
    // cut.
    if (_gridContainer && _gridContainer->Rect().Size() != _laidOutFor)
        UpdateLayout();
}

void ImageMatchingLevelView::UpdateLayout()
{
    const Engine::Vector2 room = _gridContainer->Rect().Size();
    // Noted before the early return, so an empty layout is not tried again each frame; a new size
    // or a reset brings the next attempt.
    _laidOutFor = room;
    const std::size_t count = _partPanel.size();
    if (count == 0 || room.x <= 0 || room.y <= 0)
        return;
    // One gap fewer than there are pictures.
    const float gaps = UIStyle::BlockSpacing * static_cast<float>(count - 1);
    float wide = 0;
    float tall = 0;
    // Sums the width of a row of height 1 and the height of a column of width 1, so that each
    // arrangement can be scaled by a single number.
    for (float aspect : _aspects) {
        wide += aspect;
        tall += 1 / aspect;
    }
    // The pictures side by side at one height, or one above the other at one width: whichever
    // shows them larger.
    const float rowHeight = std::min(room.y, (room.x - gaps) / wide);
    const float columnWidth = std::min(room.x, (room.y - gaps) / tall);
    // Compares the total area shown, and a tie goes to the row. Two square pictures in 1000 x 600
    // with a spacing of, say, 20: the row's height is min(600, 980 / 2) = 490, the column's width
    // min(1000, 580 / 2) = 290, so the row wins.
    const bool inARow = wide * rowHeight * rowHeight >= tall * columnWidth * columnWidth;
    const float length = inARow ? wide * rowHeight + gaps : tall * columnWidth + gaps;
    // Starts half the length before the centre. In that example the length is 1000, the first
    // centre lies at -500 + 245 = -255, the cursor moves on to 10, and the second centre lies at
    // 255.
    float cursor = -length / 2;
    const ImageMatchingLevelData::Grid grid = _data->_questionList[static_cast<std::size_t>(currentQuestionIndex)]._imageGrid;
    for (std::size_t p = 0; p < count; ++p) {
        const Engine::Vector2 size = inARow ? Engine::Vector2{_aspects[p] * rowHeight, rowHeight}
                                            : Engine::Vector2{columnWidth, columnWidth / _aspects[p]};
        Engine::RectTransform& panel = _partPanel[p]->Rect();
        panel.SetSizeDelta(size);
        // Upward is positive, so a column negates the cursor to put the first picture on top.
        if (inARow)
            panel.SetAnchoredPosition({cursor + size.x / 2, 0});
        else
            panel.SetAnchoredPosition({0, -cursor - size.y / 2});
        cursor += (inARow ? size.x : size.y) + UIStyle::BlockSpacing;
        // The gaps come off before dividing: 490 wide with 2 columns and a gap of 6 gives cells of
        // 242.
        _partPanel[p]->GetComponent<Engine::GridLayoutGroup>()->SetCellSize(
            {(size.x - PartGap * static_cast<float>(grid.x - 1)) / static_cast<float>(grid.x),
             (size.y - PartGap * static_cast<float>(grid.y - 1)) / static_cast<float>(grid.y)});
    }
}

void ImageMatchingLevelView::NextQuestion()
{
    if (!_data)
        return;
    ++currentQuestionIndex;
    const int questions = static_cast<int>(_data->_questionList.size());
    if (currentQuestionIndex < questions) {
        ShowQuestion();
        return;
    }
    // Keeps the button from asking for the points a second time while the popup is up.
    if (_continueButton)
        _continueButton->SetInteractable(false);
    // Every question counts the same, however many swaps it took: 3 questions give 15.
    const int points = questions * PointsPerQuestion;
    Sprout::PointsPopup::Request(_data->Prefix(), "points_gained", points, [this, points] { OnCompleted.Raise(points); });
}

} // namespace Sprout::Levels::ImageMatchingLevelSpace
