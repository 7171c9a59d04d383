/*
 * Builds the questionnaire page and the templates for its cards. Build makes the scrolling column
 * and the continue button, but no questions; CreateQuestion adds those later from the stored
 * question template. That template in turn carries the option template, from which each
 * QuestionWrapper makes as many rows as its question needs. Clear and CreateQuestion both work on
 * _choicesContent, so the page can be emptied and filled again without rebuilding the rest.
 */
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/GameSubview.h"

#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/OptionWrapper.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionWrapper.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/ScrollViewUtilities.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::Levels::QuestionnaireLevelSpace {

namespace {

constexpr float OptionHeight = 120;
constexpr float MarkSize = 72;
// Shared by the text's padding and the ring's placement, so changing it moves both together.
constexpr float OptionPadding = UIStyle::BlockSpacing;

} // namespace

Engine::Template GameSubview::OptionTemplate()
{
    return {"OptionWrapper", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* row = scene.CreateObject("OptionWrapper", parent);
                // Paper on the white card: each option reads as a thing to tap.
                auto* background = row->AddComponent<Engine::Image>();
                background->SetColor(UIStyle::Background());
                background->SetCornerRadius(UIStyle::ButtonRadius);
                auto* button = row->AddComponent<Engine::Button>();
                // The button uses the row's background as its graphic, so the whole option
                // responds visually and not just its text.
                button->SetTargetGraphic(background);
                auto* layout = row->AddComponent<Engine::VerticalLayoutGroup>();
                // The wide side leaves room for the ring plus one OptionPadding on either side of
                // it: 72 + 2 * OptionPadding. Without it a long text would run beneath the ring.
                layout->SetPadding({OptionPadding, 2 * OptionPadding + MarkSize, 24, 24});
                layout->SetChildForceExpand(true, false);
                layout->SetChildControl(true, true);
                layout->SetChildAlignment(Engine::Alignment::MiddleLeft);
                // A minimum and not a fixed height, so an option with a long text can grow beyond
                // 120.
                row->AddComponent<Engine::LayoutElement>()->SetMinHeight(OptionHeight);
                Engine::Label* label = WidgetTemplates::Text(scene, row, "");

                Engine::SceneObject* dot = &WidgetTemplates::ChoiceRing(scene, row, MarkSize, OptionPadding, 16)->Object();
                // OptionWrapper::IsSelected reads this active flag, so a new option counts as not
                // chosen until ToggleSelected says otherwise.
                dot->SetActive(false);

                auto* option = row->AddComponent<OptionWrapper>();
                option->_text = label;
                // OptionWrapper::Awake refuses to go on without the button, so this has to be set
                // before Awake runs.
                option->_button = button;
                option->_selectedIcon = dot;
                option->_background = background;
                return row;
            }};
}

Engine::Template GameSubview::QuestionTemplate()
{
    return {"QuestionWrapper", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* card = WidgetTemplates::Panel(scene, parent, "QuestionWrapper");
                auto* wrapper = card->AddComponent<QuestionWrapper>();
                wrapper->_questionText = WidgetTemplates::Text(scene, card, "", UIStyle::BodySize, true);
                wrapper->_optionContainer = WidgetTemplates::Column(scene, card, "Options", UIStyle::BlockSpacing / 2);
                // Only the template is stored here; the rows are made in QuestionWrapper::Setup,
                // when the number of options is known.
                wrapper->_optionButton = OptionTemplate();
                return card;
            }};
}

GameSubview* GameSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    auto* subview = MakePage<GameSubview>(scene, root, "GameSubview");
    Engine::SceneObject* page = &subview->Object();

    // The questions scroll between the navigation bar and the continue button.
    Engine::SceneObject* scrollView = WidgetTemplates::ScrollView(scene, page, 0);
    // Keeps the questions clear of the navigation bar, which covers the top of the page.
    PlaceContents(*scrollView, UIStyle::NavigationBarHeight, UIStyle::BlockSpacing, 0);
    Engine::SceneObject* content = scrollView->FindChild("Content");
    auto* column = content->GetComponent<Engine::VerticalLayoutGroup>();
    column->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing, UIStyle::BlockSpacing});
    column->SetSpacing(UIStyle::BlockSpacing);
    // The column sizes its cards itself, so a card can follow the height of its question and
    // options.
    column->SetChildControl(true, true);
    // The parent of all question cards. Anything else placed in it would be destroyed by Clear
    // too.
    subview->_choicesContent = content;
    subview->_prefabQuestionWrapper = QuestionTemplate();
    // GameController::Setup calls ReloadActions on this after it has replaced the questions, since
    // the content's height changes with them.
    subview->_scrollViewUtilities = Sprout::Utilities::ScrollViewUtilities::AddTo(*page, *scrollView);
    subview->AddContinueButton(scene);
    return subview;
}

// May give null, which GameController::CreateQuestion answers by leaving the question out.
QuestionWrapper* GameSubview::CreateQuestion() { return InstantiateIn<QuestionWrapper>(_prefabQuestionWrapper, _choicesContent); }

void GameSubview::ScrollToTop()
{
    // A normalized position of 1 is the top of the content and 0 the bottom. GameController calls
    // this after filling the page, so a new set of questions does not open at the old scroll
    // position.
    if (_scrollViewUtilities && _scrollViewUtilities->_scrollRect)
        _scrollViewUtilities->_scrollRect->SetVerticalNormalizedPosition(1);
}

} // namespace Sprout::Levels::QuestionnaireLevelSpace
