/*
 * Builds a column of a title and three cards, fills the cards from the sets of a game and reports
 * taps on them. A tap travels from the card's OnSelected to OnChoiceSelected, which adds the card
 * it came from. Build creates the objects and sets the pointers that the other methods go through;
 * Setup can then be called for each game with the order in which its sets appear.
 */
#include "app/Plugins/Levels/FindSetLevel/Scripts/ChoicesView.h"

#include "app/Plugins/Levels/FindSetLevel/Scripts/Choice.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelData.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::FindSetLevelSpace {

namespace {

constexpr float TitleHeight = 110;
constexpr float ItemPadding = 20;

// Item k of 3 of the column, taking a third of the room under the title.
Choice* BuildChoice(Engine::Scene& scene, Engine::SceneObject* column, int k)
{
    Engine::SceneObject* object = scene.CreateObject(("Choice" + std::to_string(k + 1)).c_str(), column);
    // Anchors run from the bottom up, so k is counted from the top: item 0 spans 2/3 to 1 and item
    // 2 spans 0 to 1/3.
    object->Rect().SetAnchors({0, (2 - k) / 3.0f}, {1, (3 - k) / 3.0f});
    // Half the spacing on each side leaves a full BlockSpacing between neighbours.
    object->Rect().SetOffsetMin({0, UIStyle::BlockSpacing / 2});
    object->Rect().SetOffsetMax({0, -UIStyle::BlockSpacing / 2});
    Engine::Button* button = WidgetTemplates::TappableCard(*object);
    // The card is made first, since the background below is looked up as an Image on the same
    // object.
    auto* choice = object->AddComponent<Choice>();
    choice->_button = button;
    choice->_background = object->GetComponent<Engine::Image>();

    Engine::SceneObject* frame = scene.CreateObject("Frame", object);
    // The picture sits above 0.34 of the height and the text below it. Choice::ToggleIcon uses the
    // same 0.34 to restore the text's area, so the values have to change together.
    frame->Rect().SetAnchors({0, 0.34f}, {1, 1});
    frame->Rect().SetOffsetMin({ItemPadding, 0});
    frame->Rect().SetOffsetMax({-ItemPadding, -ItemPadding});
    Engine::SceneObject* picture = scene.CreateObject("Icon", frame);
    choice->_icon = ScreenTemplate::Picture(*picture);
    choice->_icon->SetCornerRadius(UIStyle::ButtonRadius / 2);
    choice->_iconFitter = picture->AddComponent<Engine::AspectRatioFitter>();

    Engine::SceneObject* text = scene.CreateObject("Text", object);
    text->Rect().SetAnchors({0, 0}, {1, 0.34f});
    text->Rect().SetOffsetMin({ItemPadding, ItemPadding / 2});
    text->Rect().SetOffsetMax({-ItemPadding, -ItemPadding / 2});
    choice->_text = WidgetTemplates::AddText(*text, {UIStyle::BodySize, UIStyle::CaptionSize, true, UIStyle::Text(), Engine::Alignment::MiddleCenter, true});
    return choice;
}

} // namespace

ChoicesView* ChoicesView::Build(Engine::Scene& scene, Engine::SceneObject* parent, const char* name)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject(name, parent);
    object->Rect().Stretch();
    auto* view = object->AddComponent<ChoicesView>();

    Engine::SceneObject* title = scene.CreateObject("Title", object);
    title->Rect().SetAnchors({0, 1}, {1, 1});
    // Both anchors lie on the parent's top edge, so a pivot at the top makes the title's height
    // extend downwards, into the column.
    title->Rect().SetPivot({0.5f, 1});
    title->Rect().SetSizeDelta({0, TitleHeight});
    view->_title = WidgetTemplates::AddText(*title, {UIStyle::BodySize, UIStyle::CaptionSize, true, UIStyle::Text(), Engine::Alignment::MiddleCenter, true});

    Engine::SceneObject* items = scene.CreateObject("Items", object);
    items->Rect().Stretch();
    // Keeps the items clear of the title by the same height.
    items->Rect().SetOffsetMax({0, -TitleHeight});
    view->_choice1 = BuildChoice(scene, items, 0);
    view->_choice2 = BuildChoice(scene, items, 1);
    view->_choice3 = BuildChoice(scene, items, 2);
    return view;
}

// The items have to be set by now: one assigned later would not be listened to.
void ChoicesView::Awake()
{
    for (Choice* choice : Choices()) {
        if (choice)
            Listen(choice->OnSelected, [this, choice] { OnChoiceSelected.Raise(*choice); });
    }
}

void ChoicesView::SetChoicesNumbers(const std::string& parentID)
{
    int number = 1;
    for (Choice* choice : Choices()) {
        if (choice)
            choice->ID = parentID + std::to_string(number);
        // Counted for a null item too, so the third item gets "3" even if the second is absent.
        ++number;
    }
}

void ChoicesView::Setup(const GameData& game, const std::vector<int>& order, bool isPair1)
{
    SetTitle(isPair1 ? game.Choices1Title : game.Choices2Title);
    const std::array<Choice*, 3> choices = Choices();
    // Stops at the shorter of the two lists; items beyond the end of order keep what they showed
    // before.
    for (std::size_t k = 0; k < choices.size() && k < order.size(); ++k) {
        // Set numbers count from 1. A 0 becomes -1, which the cast turns into a huge index that
        // the size check below rejects.
        const std::size_t set = static_cast<std::size_t>(order[k] - 1);
        if (!choices[k] || set >= game.Sets().size())
            continue;
        const SetData& data = game.Sets()[set];
        // Set 3 gives "13" in the first column and "23" in the second, so the two halves of a set
        // differ only in the first digit.
        choices[k]->ID = Engine::Text::Format("{0}{1}", {Engine::Text::Arg(isPair1 ? 1 : 2), Engine::Text::Arg(order[k])});
        choices[k]->SetText(isPair1 ? data.Pair1Text : data.Pair2Text);
        const bool hasIcon = isPair1 ? data.HasPair1Srite() : data.HasPair2Srite();
        choices[k]->ToggleIcon(hasIcon);
        // A set without a picture leaves the item's earlier sprite in place, inside the frame just
        // switched off.
        if (hasIcon)
            choices[k]->SetIcon(isPair1 ? data.Pair1Sprite : data.Pair2Sprite);
    }
}

void ChoicesView::ResetChoices(const Engine::Color& unselectedColor)
{
    for (Choice* choice : Choices()) {
        if (choice)
            choice->ResetValues(unselectedColor);
    }
}

void ChoicesView::SetTitle(const std::string& text)
{
    if (_title)
        _title->SetText(text);
}

} // namespace Sprout::Levels::FindSetLevelSpace
