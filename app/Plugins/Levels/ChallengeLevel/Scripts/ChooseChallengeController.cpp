/*
 * Draws the challenge grid and carries out what the child does on it: choosing, adding and
 * deleting. The level data holds the own challenges and the chosen position, and the cards are
 * built from it. Adding and deleting change the data first and then queue a rebuild for the end of
 * the frame, while a choice only moves the mark between existing cards. Positions count own
 * challenges before authored ones, so a change to the own list may also have to correct the chosen
 * position. Setup has to supply the data before a rebuild can draw anything.
 */
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChooseChallengeController.h"

#include "app/Plugins/Levels/ChallengeLevel/FlexibleGridLayout.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/Cell.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelData.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/GameSubview.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ActionMaker.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::Levels::ChallengeLevelSpace {

namespace {

constexpr float ButtonBottom = 90;
// The scrolling area ends one block of spacing above the continue button, so the two do not
// overlap.
constexpr float GridBottom = ButtonBottom + UIStyle::ButtonHeight + UIStyle::BlockSpacing;
constexpr float CardPadding = 24;
constexpr float TextHeight = 130;
constexpr float OutlineWidth = 10;
constexpr float MarkSize = 72;
constexpr float DeleteSize = 84;

// A small round badge at a top corner of the card.
Engine::SceneObject* Corner(Engine::SceneObject* object, float size, bool right)
{
    const float side = right ? 1.0f : 0.0f;
    // Anchor and pivot are the same corner, so the badge grows inward from it. With a padding of
    // 24, the right badge sits 12 to the left of and 12 below the card's corner.
    object->Rect().SetAnchors({side, 1}, {side, 1});
    object->Rect().SetPivot({side, 1});
    object->Rect().SetSizeDelta({size, size});
    object->Rect().SetAnchoredPosition({right ? -CardPadding / 2 : CardPadding / 2, -CardPadding / 2});
    return object;
}

// Makes both kinds of card from one recipe, so they share their layout; the add card goes without
// outline, tick and delete button. The flag is captured by value because the template runs the
// function after this call has returned.
Engine::Template CardTemplate(bool adds)
{
    return {adds ? "AddCard" : "ChallengeCard", [adds](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject(adds ? "AddCard" : "ChallengeCard", parent);
                Engine::Button* button = WidgetTemplates::TappableCard(*object);
                auto* cell = object->AddComponent<Cell>();
                cell->_button = button;
                cell->_background = object->GetComponent<Engine::Image>();
                cell->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();

                Engine::SceneObject* column = scene.CreateObject("Column", object);
                column->Rect().Stretch();
                column->Rect().SetOffsetMin({CardPadding, CardPadding});
                column->Rect().SetOffsetMax({-CardPadding, -CardPadding});
                auto* layout = column->AddComponent<Engine::VerticalLayoutGroup>();
                layout->SetSpacing(15);
                layout->SetChildControl(true, true);
                layout->SetChildForceExpand(true, false);

                Engine::SceneObject* picture = scene.CreateObject("Picture", column);
                // The only child with a flexible height, so the picture takes what the text row
                // and the spacing leave.
                picture->AddComponent<Engine::LayoutElement>()->SetFlexibleHeight(1);
                cell->_image = ScreenTemplate::Picture(*picture);

                Engine::SceneObject* text = scene.CreateObject("Text", column);
                cell->_bottomTextLayout = text->AddComponent<Engine::LayoutElement>();
                cell->_bottomTextLayout->SetPreferredHeight(TextHeight);
                cell->_bottomText = WidgetTemplates::AddText(
                    *text, TextStyle{.size = UIStyle::BodySize, .fitDownTo = 32, .bold = adds, .color = adds ? UIStyle::Primary() : UIStyle::Text(),
                                     .alignment = Engine::Alignment::MiddleCenter});

                if (!adds) {
                    cell->_selectedBackground = WidgetTemplates::SelectionOutline(scene, object, OutlineWidth);
                    Engine::SceneObject* tick = Corner(scene.CreateObject("Mark", object), MarkSize, false);
                    auto* disc = tick->AddComponent<Engine::Image>();
                    disc->SetColor(UIStyle::Primary());
                    // Half the side as corner radius turns the square into a circle.
                    disc->SetCornerRadius(MarkSize / 2);
                    // Left out of hit testing, so the disc does not catch a tap meant for the
                    // card.
                    disc->SetRaycastTarget(false);
                    Engine::SceneObject* mark = scene.CreateObject("Tick", tick);
                    mark->Rect().Stretch();
                    mark->Rect().SetOffsetMin({16, 16});
                    mark->Rect().SetOffsetMax({-16, -16});
                    ScreenTemplate::Picture(*mark)->SetSprite(Engine::Sprite::Load("Pictures/YNLevel/Yes.svg"));
                    // Both badges start inactive, so a new card shows neither tick nor delete
                    // button until something turns them on.
                    tick->SetActive(false);
                    cell->_selectedImage = tick;
                    cell->_deleteButton = WidgetTemplates::RoundButton(scene, object, "Delete", DeleteSize, UIStyle::Destructive(),
                                                                       "Pictures/Icons/close.svg", 40);
                    Corner(&cell->_deleteButton->Object(), DeleteSize, true);
                    cell->_deleteButton->Object().SetActive(false);
                }
                return object;
            }};
}

// The text on one line, without blanks at its ends, at most the longest a challenge may be.
std::string Cleaned(const std::string& text)
{
    const std::string line = Engine::Text::OneLine(text);
    std::size_t end = 0;
    // Advances by whole characters and adds up their bytes, so the cut does not split a multi-byte
    // one: 80 characters of 2 bytes each keep all 160 bytes, and an 81st is dropped.
    for (int characters = 0; end < line.size() && characters < ChallengeLevelData::ChallengeLimit; ++characters) {
        end += Engine::Text::FirstCharacter(std::string_view(line).substr(end)).size();
    }
    // Trimmed again because the cut can fall right after a blank: 79 letters, a space and another
    // word are cut to 80 characters that end in the space.
    return Engine::Text::OneLine(line.substr(0, end));
}

} // namespace

ChooseChallengeController* ChooseChallengeController::Build(Engine::Scene& scene, GameSubview& subview)
{
    Engine::SceneObject* root = scene.CreateObject("ChooseChallenge", subview._body);
    root->Rect().Stretch();
    auto* chooser = root->AddComponent<ChooseChallengeController>();

    Engine::SceneObject* scrollView = WidgetTemplates::ScrollView(scene, root, 0);
    scrollView->Rect().Stretch();
    scrollView->Rect().SetOffsetMin({0, GridBottom});
    // The cards have to go into this inner column, not the scroll view itself, to scroll with it.
    Engine::SceneObject* column = scrollView->FindChild("Content");
    auto* columnLayout = column->GetComponent<Engine::VerticalLayoutGroup>();
    columnLayout->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing, UIStyle::BlockSpacing});
    // The column sets widths and leaves heights alone, since the grid works out its own through
    // autoHeight below.
    columnLayout->SetChildControl(true, false);

    Engine::SceneObject* grid = scene.CreateObject("Grid", column);
    auto* layout = grid->AddComponent<FlexibleGridLayout>();
    layout->fitType = FlexibleGridLayout::FitType::FixedColumns;
    layout->columns = 2;
    layout->fitX = true;
    layout->aspectMode = 1;
    layout->cellAspectRatio = 1.1f;
    layout->autoHeight = true;
    layout->spacing = {UIStyle::BlockSpacing, UIStyle::BlockSpacing};
    chooser->_content = grid;
    // Only the templates are stored here; the cards are made from them at each rebuild.
    chooser->_cell = CardTemplate(false);
    chooser->_addButtonTemplate = CardTemplate(true);
    chooser->_btnContinue = WidgetTemplates::ContinueButton(scene, root, ButtonBottom);
    return chooser;
}

void ChooseChallengeController::Awake()
{
    // Once per screen, however many times it is set up: one tap, one completion.
    if (_btnContinue)
        _btnContinue->AddListener([this] { OnContinue.Raise(); });
}

void ChooseChallengeController::Setup(std::shared_ptr<ChallengeLevelData> data)
{
    _data = std::move(data);
    _rewardList.clear();
    // Until the rebuild runs, a tap on a card of the previous level finds this list empty, so
    // Select ignores it and the new data's choice stays as it is.
    _challengeCellList.clear();
    if (_btnContinue)
        _btnContinue->SetText(Sprout::Localization::GetStringToUpper("continue"));
    RebuildLater();
}

void ChooseChallengeController::RebuildLater()
{
    // The queued action may run after this chooser is gone, so it holds a handle to test instead
    // of a bare pointer.
    const Engine::Handle<ChooseChallengeController> self(this);
    // Requests are not merged: two in one frame build the grid twice, and the second build
    // replaces the cards of the first.
    Sprout::ActionMaker::ActionsForEndOfFrame.push_back([self] {
        if (self)
            self->CreateRewardCards();
    });
}

void ChooseChallengeController::CreateRewardCards()
{
    if (Engine::Guard::Refuses(!_data || !_content, *this, "no challenges or grid"))
        return;
    const int build = ++_builds;
    // Gone from the layout at once; destroyed at the end of the frame.
    for (Engine::SceneObject* child : _content->Children())
        child->SetActive(false);
    GetScene().DestroyChildren(_content);
    // Cleared along with the cards, so that no pointer to a destroyed cell stays behind.
    _challengeCellList.clear();
    _rewardList.clear();

    // Made first so that it leads the grid, yet it is in neither list: position 0 is the first
    // challenge, not this card.
    Engine::SceneObject* add = GetScene().Instantiate(_addButtonTemplate, _content);
    _addCard = add ? add->GetComponent<Cell>() : nullptr;
    if (_addCard) {
        // The number -1 is no grid position, and the asset reference is empty because the picture
        // is loaded right here.
        _addCard->Initialize({Sprout::Localization::GetString("challenges_add"), -1, false,
                              Engine::Sprite::Load("Pictures/ChallengeLevel/Add.svg"), {}});
        _addCard->AddListener([this] { OpenAddPopup(); });
    }

    const int own = static_cast<int>(_data->CustomChallangeList.size());
    for (int i = 0; i < own; ++i)
        _rewardList.push_back({_data->CustomChallangeList[static_cast<std::size_t>(i)], i, true, nullptr, _data->DefaultChallengeSpriteAsset()});
    for (int j = 0; j < static_cast<int>(_data->Cards().size()); ++j) {
        // The text is found by the card's place among the authored cards, counted from 1, whatever
        // the number of own challenges: with prefix P, card 0 uses P_challenge1_description.
        const std::string key = Engine::Text::Format("{0}_challenge{1}_description", {_data->Prefix(), j + 1});
        // With 2 own challenges, authored card 0 gets number 2.
        _rewardList.push_back({Sprout::Localization::GetString(key), j + own, false, nullptr,
                               _data->Cards()[static_cast<std::size_t>(j)].SpriteReference()});
    }

    for (int k = 0; k < static_cast<int>(_rewardList.size()); ++k) {
        Cell* cell = GetScene().InstantiateWith<Cell>(_cell, _content);
        // Stops instead of skipping the card: the cell list is indexed by grid position, and a gap
        // would shift the cards after it.
        if (Engine::Guard::Refuses(!cell, *this, "the card template makes no card"))
            return;
        // This reference holds through the loop because the list is complete by now; adding
        // records here could move them.
        const Sprout::RewardData& record = _rewardList[static_cast<std::size_t>(k)];
        cell->Object().SetName("Challenge" + std::to_string(k));
        // The position is fixed in the listener. A change to the own list queues a rebuild, which
        // makes new cards with new positions.
        cell->AddListener([this, k] { Select(k); });
        if (record.canBeDeleted)
            cell->SetDeleteListener([this, k] { OpenDeletePopup(k); });
        // The text shows at once; the picture joins it when it comes.
        cell->Initialize(record);
        // The mark comes from the data, so the choice outlasts the cards; -1 matches no record and
        // leaves them all unmarked.
        cell->SetSelect(record.number == _data->SelectedChallangeIndex);
        _challengeCellList.push_back(cell);
        const Engine::Handle<ChooseChallengeController> self(this);
        const Engine::Handle<Cell> target(cell);
        // The index k belongs to this build's records only. Once card 0 is deleted, the record
        // that was 2 is 1, so a late picture stored at 2 would reach another challenge.
        Sprout::RemoteAssetsController::GetAsset<Engine::Sprite>(record.spriteRef, [self, target, build, k](std::shared_ptr<Engine::Sprite> sprite) {
            // A grid rebuilt since has destroyed this card: the picture is not for any card now.
            if (!self || !target || self->_builds != build || !sprite)
                return;
            Sprout::RewardData& stored = self->_rewardList[static_cast<std::size_t>(k)];
            stored.sprite = std::move(sprite);
            target->Initialize(stored);
        });
    }
}

void ChooseChallengeController::Select(int position)
{
    // The limit is the number of cards built, so nothing can be chosen before the first rebuild.
    if (!_data || position < 0 || position >= static_cast<int>(_challengeCellList.size()))
        return;
    const int previous = _data->SelectedChallangeIndex;
    // Skipped when there was no choice or its position has no card. The old mark goes before the
    // new one is set, so tapping the chosen card again leaves it chosen.
    if (previous >= 0 && previous < static_cast<int>(_challengeCellList.size()))
        _challengeCellList[static_cast<std::size_t>(previous)]->SetSelect(false);
    _data->SelectedChallangeIndex = position;
    _challengeCellList[static_cast<std::size_t>(position)]->SetSelect(true);
}

void ChooseChallengeController::OpenAddPopup()
{
    // Each opening starts afresh: a text typed and taken back before is not added unseen.
    _newChallangeName.clear();
    // The popup's callbacks can come after this chooser is gone, hence the handle. Typing only
    // stores the text; the add button turns it into a challenge.
    const Engine::Handle<ChooseChallengeController> self(this);
    A::Popup()
        ->WithTitle(Sprout::Localization::GetString("challenges_popup_title"))
        .WithSeparator(15)
        .WithInputField(
            Sprout::Localization::GetStringToUpper("explanation"),
            [self](const std::string& text) {
                if (self)
                    self->_newChallangeName = text;
            },
            "", ChallengeLevelData::ChallengeLimit)
        .WithSeparator(15)
        .WithButton(Sprout::Localization::GetStringToUpper("add"),
                    [self] {
                        // The popup closes even when the text is blank and AddChallenge then drops
                        // it.
                        A::Popup()->Dismiss();
                        if (self)
                            self->AddChallenge(self->_newChallangeName);
                    })
        .WithBackButton()
        .Request();
}

void ChooseChallengeController::AddChallenge(const std::string& text)
{
    const std::string challenge = Cleaned(text);
    if (!_data || challenge.empty())
        return;
    // Taken before the new text is added, so it is the position of the first authored card. With 2
    // own challenges, a choice at 3 becomes 4, while one at 1 stays, because the new text goes in
    // at 2.
    const int own = static_cast<int>(_data->CustomChallangeList.size());
    // The level's cards move up one place: a chosen one stays chosen.
    if (_data->SelectedChallangeIndex >= own)
        ++_data->SelectedChallangeIndex;
    _data->CustomChallangeList.push_back(challenge);
    RebuildLater();
}

void ChooseChallengeController::OpenDeletePopup(int position)
{
    const Engine::Handle<ChooseChallengeController> self(this);
    A::Popup()
        ->WithTitle(Sprout::Localization::GetString("delete_for_student"))
        .WithSeparator(20)
        .WithTitle(Sprout::Localization::GetStringToUpper("are_you_sure"))
        .WithDestructiveButton(Sprout::Localization::GetStringToUpper("yes"),
                               [self, position] {
                                   // The position dates from when the popup opened;
                                   // DeleteChallenge checks it against the current list before
                                   // erasing.
                                   if (self)
                                       self->DeleteChallenge(position);
                                   A::Popup()->Dismiss();
                               })
        .WithBackButton()
        .Request();
}

void ChooseChallengeController::DeleteChallenge(int position)
{
    // The limit is the own list, so the position of an authored card is refused too.
    if (!_data || position < 0 || position >= static_cast<int>(_data->CustomChallangeList.size()))
        return;
    _data->CustomChallangeList.erase(_data->CustomChallangeList.begin() + position);
    // The cards after the deleted one move down one place. With 4 chosen, deleting 1 makes the
    // choice 3, still the same card; deleting the chosen card leaves none, and a choice before the
    // deleted card keeps its position.
    if (position == _data->SelectedChallangeIndex)
        _data->SelectedChallangeIndex = -1;
    else if (position < _data->SelectedChallangeIndex)
        --_data->SelectedChallangeIndex;
    RebuildLater();
}

} // namespace Sprout::Levels::ChallengeLevelSpace
