/*
 * Lays out a scrolling column for one module of one student and fills it with names, explanation,
 * tips and a card of answers per question level. Build creates the fixed labels and blocks once
 * and stores pointers to them. SetModule writes the texts and ends in SetAnswers, which destroys
 * the cards and builds new ones. SetAnswers can also run alone when only the answers have changed.
 * The module is held weakly, so having it on show does not keep it alive.
 */
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ModuleOverview/ModuleOverviewSubview.h"

#include "app/Plugins/Levels/Level.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ModuleOverview/LevelAnswers.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::ModuleOverview {

namespace {

// Both sides of the dot before an answer. Its corner radius is half of this, 15, which rounds the
// square into a circle.
constexpr float MarkSize = 30;

// Gives each text an object of its own under the parent, and returns the label so that its text
// can be set later.
Engine::Label* Line(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, const TextStyle& style)
{
    return WidgetTemplates::AddText(*scene.CreateObject(name, parent), style);
}

// The dot before an answer: green or red for a true/false answer judged, grey for none given,
// blue otherwise.
Engine::Color MarkColor(QuestionAnswer::Mark mark)
{
    switch (mark) {
    case QuestionAnswer::Mark::Correct:
        return UIStyle::Correct();
    case QuestionAnswer::Mark::Incorrect:
        return UIStyle::Incorrect();
    case QuestionAnswer::Mark::Missing:
        return UIStyle::Disabled();
    case QuestionAnswer::Mark::None:
        break;
    }
    return UIStyle::Primary();
}

} // namespace

ModuleOverviewSubview* ModuleOverviewSubview::Build(Engine::Scene& scene, Engine::SceneObject& parent)
{
    Engine::Scene::BuildScope build(scene);
    auto* subview = parent.AddComponent<ModuleOverviewSubview>();
    Engine::SceneObject* scrollView = WidgetTemplates::ScrollView(scene, &parent, 0);
    scrollView->Rect().Stretch();
    subview->_scrollRect = scrollView->GetComponent<Engine::ScrollRect>();
    // The content column is found by name, and it and its layout group are used without a null
    // check, so the scroll view template has to provide both.
    Engine::SceneObject* column = scrollView->FindChild("Content");
    auto* layout = column->GetComponent<Engine::VerticalLayoutGroup>();
    layout->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing, 90});
    layout->SetSpacing(UIStyle::BlockSpacing);
    layout->SetChildControl(true, true);

    subview->_studentName = Line(scene, column, "StudentName", {.size = UIStyle::ScreenTitleSize, .bold = true,
                                                                 .alignment = Engine::Alignment::UpperCenter});
    subview->_moduleName = Line(scene, column, "ModuleName", {.size = UIStyle::CaptionSize, .color = UIStyle::SecondaryText(),
                                                               .alignment = Engine::Alignment::UpperCenter});
    Engine::SceneObject* explanation = WidgetTemplates::Panel(scene, column, "Explanation");
    subview->_explanationText = Line(scene, explanation, "ExplanationText", {});

    Engine::SceneObject* tips = WidgetTemplates::Panel(scene, column, "Tips");
    // A warm tint tells the tips from the explanation at a glance.
    tips->GetComponent<Engine::Image>()->SetColor(Engine::Color::FromHex("#FFF4D6"));
    subview->_tipsTitle = Line(scene, tips, "TipsTitle", {.bold = true});
    // SetModule reaches the tips block as the parent of this label, so the label must remain a
    // direct child of the panel.
    subview->_tipsText = Line(scene, tips, "TipsText", {});

    // The title and the cards have separate containers: emptying the inner one leaves the title in
    // place, while hiding the outer one hides both.
    Engine::SceneObject* answers = WidgetTemplates::Column(scene, column, "Answers");
    subview->_answersBlock = answers;
    subview->_answersTitle = Line(scene, answers, "AnswersTitle", {.size = UIStyle::PopupTitleSize, .bold = true});
    Engine::SceneObject* cards = WidgetTemplates::Column(scene, answers, "Levels");
    subview->_answersContent = cards;
    return subview;
}

void ModuleOverviewSubview::SetDefaultTexts()
{
    Subview::SetDefaultTexts();
    if (_tipsTitle)
        _tipsTitle->SetText(Localization::GetString("teacher_tips_title"));
    if (_answersTitle)
        _answersTitle->SetText(Localization::GetString("student_answers"));
}

void ModuleOverviewSubview::SetStudentName(const std::string& text)
{
    if (_studentName)
        _studentName->SetText(text);
}

// When something required is missing, the error is logged and the overview keeps the module and
// texts it had.
void ModuleOverviewSubview::SetModule(const std::shared_ptr<Sprout::Module>& module)
{
    if (!module || !module->Data || !_explanationText || !_tipsText) {
        Engine::Log::Error("The module overview has no module, or its template left its texts unset");
        return;
    }
    // The controller compares this with each changed module to decide whether the answers need a
    // refresh.
    _module = module;
    const std::shared_ptr<Sprout::Student> student = module->Student();
    // A module without a student is still shown, with an empty name in the title and in the
    // formatted texts.
    const std::string firstName = student ? student->Name : std::string();
    SetStudentName(firstName);
    if (_moduleName)
        _moduleName->SetText(module->Name());
    // The prefix selects the texts of this module: "p" leads to "p_teacher_info" and
    // "p_teacher_tips". Both are formatted with the first name as their only argument.
    const std::string& prefix = module->Data->Prefix();
    _explanationText->SetText(Engine::Text::Format(Localization::GetString(prefix + "_teacher_info"), {Engine::Text::Arg(firstName)}));
    const std::string tips = Engine::Text::Format(Localization::GetString(prefix + "_teacher_tips"), {Engine::Text::Arg(firstName)});
    _tipsText->SetText(tips);
    // Empty tips hide the whole tinted panel with its title; the next module that has tips shows
    // it again.
    if (Engine::SceneObject* block = _tipsText->Object().Parent())
        block->SetActive(!tips.empty());
    SetAnswers(*module);
    // The value 1 is the top. It is set last, after the texts and cards that determine the height
    // of the column, and not in SetAnswers, so that a live change does not move the teacher's
    // place.
    if (_scrollRect)
        _scrollRect->SetVerticalNormalizedPosition(1);
}

void ModuleOverviewSubview::SetAnswers(const Sprout::Module& module)
{
    if (!_answersContent || !_answersBlock)
        return;
    // The old cards go first, otherwise each refresh would add a second set below them.
    Utilities::UtilitiesClass::DestroyChildren(*_answersContent);
    bool any = false;
    for (const std::shared_ptr<Level>& level : module.Levels) {
        if (!level || !LevelAnswers::KeepsAnswers(*level))
            continue;
        // Set by the kind of level and not by its answers, so a level the student has not answered
        // still gets a card, with its questions marked as missing.
        any = true;
        Engine::SceneObject* card = WidgetTemplates::Panel(GetScene(), _answersContent, "LevelAnswers");
        for (const QuestionAnswer& answer : LevelAnswers::Of(*level))
            AddAnswer(*card, answer);
    }
    // Set on each call, so a block hidden for one module comes back for the next one that has
    // question levels.
    _answersBlock->SetActive(any);
}

// Stacks the question over a row holding the dot and the answer.
void ModuleOverviewSubview::AddAnswer(Engine::SceneObject& card, const QuestionAnswer& answer)
{
    Engine::Scene& scene = GetScene();
    Engine::SceneObject* entry = WidgetTemplates::Column(scene, &card, "QuestionAnswer", UIStyle::BlockSpacing / 2);
    WidgetTemplates::AddText(*scene.CreateObject("Question", entry), {.bold = true}, answer.Question);

    Engine::SceneObject* row = WidgetTemplates::Row(scene, entry, "Answer");
    Engine::SceneObject* mark = scene.CreateObject("Mark", row);
    auto* dot = mark->AddComponent<Engine::Image>();
    dot->SetColor(MarkColor(answer.Judgement));
    dot->SetCornerRadius(MarkSize / 2);
    // The dot is only drawn, so it takes no part in pointer hits.
    dot->SetRaycastTarget(false);
    auto* markSize = mark->AddComponent<Engine::LayoutElement>();
    markSize->SetPreferredWidth(MarkSize);
    markSize->SetPreferredHeight(MarkSize);
    // The minimum equals the preferred width, which keeps a long answer from squeezing the dot.
    markSize->SetMinWidth(MarkSize);
    const bool missing = answer.Judgement == QuestionAnswer::Mark::Missing;
    Engine::SceneObject* text = scene.CreateObject("AnswerText", row);
    WidgetTemplates::AddText(*text, {.color = missing ? UIStyle::SecondaryText() : UIStyle::Text()}, answer.Answer);
    // The answer takes the width the dot leaves in the row.
    text->AddComponent<Engine::LayoutElement>()->SetFlexibleWidth(1);
}

} // namespace Sprout::ModuleOverview
