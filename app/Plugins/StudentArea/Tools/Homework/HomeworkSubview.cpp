/*
 * Builds the homework timer's widgets and turns the controller's numbers into worded durations.
 * Build creates the widgets under the given parent and stores them in the subview's fields.
 * Touches on the three buttons are only raised as events, and the controller answers through the
 * setters, which skip a widget that was not set. Subject rows are made from a stored template and
 * handed out as plain pointers, so whoever keeps them must forget them when ClearSubjects runs.
 */
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkSubview.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/StudentArea/Tools/Homework/SchoolSubject.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::StudentArea {

namespace {

constexpr float StopwatchSize = 96;

std::string Lower(const char* key) { return Engine::Text::ToLower(Localization::GetString(key)); }

// "2 hours ", "1 hour ", or nothing for 0.
std::string Part(int count, const char* plural, const char* singular)
{
    // Each part ends with a space so that parts and seconds can simply be joined. A count below 1
    // matches neither case and adds nothing, not even its unit.
    if (count >= 2)
        return Engine::Text::Format("{0} {1} ", {Engine::Text::Arg(count), Engine::Text::Arg(Lower(plural))});
    if (count == 1)
        return Engine::Text::Format("{0} {1} ", {Engine::Text::Arg(1), Engine::Text::Arg(Lower(singular))});
    return {};
}

SproutButton* FullWidthButton(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, WidgetTemplates::ButtonStyle style)
{
    // The button starts without text, since SetDefaultTexts fills in the localized words later.
    SproutButton* button = WidgetTemplates::Button(scene, parent, "", style);
    button->Object().SetName(name);
    // Flexible width makes the button take the free width of its row; two of them with the same
    // value share it.
    button->LayoutElement->SetFlexibleWidth(1);
    return button;
}

} // namespace

std::string HomeworkSubview::GetLengthText(int hours, int mins, int seconds)
{
    std::string text = Part(hours, "hours", "hour") + Part(mins, "minutes", "minute");
    // From one hour on the seconds are dropped, so the text then changes only once a minute. A
    // negative value drops them at any length, which leaves an empty text when hours and minutes
    // are 0 too.
    if (hours != 0 || seconds < 0)
        return text;
    const char* unit = seconds == 1 ? "second" : "seconds";
    // The zero is written into the pattern: 0, 12 and 5 give "12 minutes 05 seconds", and a
    // stopwatch at zero reads "00 seconds".
    const char* pattern = seconds <= 9 ? "0{0} {1}" : "{0} {1}";
    return text + Engine::Text::Format(pattern, {Engine::Text::Arg(seconds), Engine::Text::Arg(Lower(unit))});
}

HomeworkSubview* HomeworkSubview::Build(Engine::Scene& scene, Engine::SceneObject& parent)
{
    Engine::Scene::BuildScope build(scene);
    // The layout and the subview sit on the parent itself, and the layout stacks children in the
    // order they are created. Moving a block below moves it on the screen.
    auto* layout = parent.AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing, UIStyle::SideMargin});
    layout->SetSpacing(UIStyle::BlockSpacing);
    layout->SetChildForceExpand(true, false);
    layout->SetChildControl(true, true);
    auto* subview = parent.AddComponent<HomeworkSubview>();

    // The stopwatch first: what the child watches while working.
    Engine::SceneObject* stopwatch = WidgetTemplates::Panel(scene, &parent, "Stopwatch");
    // The text gets longer as time passes; it stays on one line and may shrink down to the screen
    // title size to fit.
    subview->_timerText = WidgetTemplates::AddText(*scene.CreateObject("TimerText", stopwatch),
                                                   {.size = StopwatchSize, .fitDownTo = UIStyle::ScreenTitleSize, .bold = true,
                                                    .color = UIStyle::Primary(), .alignment = Engine::Alignment::MiddleCenter,
                                                    .wrapping = false});
    subview->_totalTime = WidgetTemplates::AddText(*scene.CreateObject("TotalTime", stopwatch),
                                                   {.color = UIStyle::SecondaryText(), .alignment = Engine::Alignment::MiddleCenter});

    Engine::SceneObject* subjects = WidgetTemplates::ScrollView(scene, &parent, 0);
    subjects->SetName("SubjectsView");
    // The list is the part that takes the height left over by the stopwatch and the buttons.
    subjects->GetComponent<Engine::LayoutElement>()->SetFlexibleHeight(1);
    // New rows go under the scroll view's "Content" child, which is also what ClearSubjects
    // empties.
    subview->_subjectsContainer = subjects->FindChild("Content");
    subview->_subjectTemplate = SchoolSubject::Template();

    subview->_addSubjectButton = FullWidthButton(scene, &parent, "AddSubject", WidgetTemplates::ButtonStyle::Secondary);
    Engine::SceneObject* actions = WidgetTemplates::Row(scene, &parent, "Actions");
    // Expanding in width only lets the two actions fill the row side by side without stretching in
    // height.
    actions->GetComponent<Engine::HorizontalLayoutGroup>()->SetChildForceExpand(true, false);
    subview->_startPauseButton = FullWidthButton(scene, actions, "StartPause", WidgetTemplates::ButtonStyle::Primary);
    subview->_completeButton = FullWidthButton(scene, actions, "Complete", WidgetTemplates::ButtonStyle::Secondary);
    return subview;
}

void HomeworkSubview::SetDefaultTexts()
{
    Subview::SetDefaultTexts();
    if (_addSubjectButton)
        _addSubjectButton->SetText(Localization::GetStringToUpper("homework_add_subject"));
    // This is the text before a run; the controller changes it through SetStartPauseText as the
    // run starts, pauses and resumes.
    if (_startPauseButton)
        _startPauseButton->SetText(Localization::GetStringToUpper("start"));
    if (_completeButton)
        _completeButton->SetText(Localization::GetStringToUpper("done"));
}

void HomeworkSubview::AddListeners()
{
    // The listeners only pass touches on, so what a touch means is decided by whoever subscribes
    // to the events.
    Subview::AddListeners();
    if (_addSubjectButton)
        _addSubjectButton->AddListener([this] { OnAddSubjectSelected.Raise(); });
    if (_startPauseButton)
        _startPauseButton->AddListener([this] { OnStartPauseSelected.Raise(); });
    if (_completeButton)
        _completeButton->AddListener([this] { OnCompleteSelected.Raise(); });
}

SchoolSubject* HomeworkSubview::InstantiateSubject()
{
    // A missing container, a missing template and an object without a SchoolSubject all end in the
    // same error and a null result, which the caller has to check.
    Engine::SceneObject* object = _subjectsContainer && _subjectTemplate ? GetScene().Instantiate(_subjectTemplate, _subjectsContainer) : nullptr;
    auto* subject = object ? object->GetComponent<SchoolSubject>() : nullptr;
    if (!subject) {
        Engine::Log::Error("HomeworkSubview: the subject template makes no subject row");
        return nullptr;
    }
    // The row's own scale is set back to 1 once it is under the container, so it is drawn at the
    // size the layout gives it.
    object->Rect().SetLocalScale({1, 1});
    return subject;
}

void HomeworkSubview::ClearSubjects()
{
    if (_subjectsContainer)
        Utilities::UtilitiesClass::DestroyChildren(*_subjectsContainer);
}

void HomeworkSubview::SetTimerText(int hours, int mins, int seconds)
{
    if (_timerText)
        _timerText->SetText(GetLengthText(hours, mins, seconds));
}

void HomeworkSubview::SetTotalTimeText(int hours, int mins)
{
    // The -1 leaves the seconds out, so 2 and 0 show the label followed by "2 hours ".
    if (_totalTime)
        _totalTime->SetText(Localization::GetString("homework_total_time") + " " + GetLengthText(hours, mins, -1));
}

void HomeworkSubview::ToggleTotalTime(bool value)
{
    if (_totalTime)
        _totalTime->Object().SetActive(value);
}

void HomeworkSubview::ToggleCompleteButton(bool value)
{
    if (_completeButton)
        _completeButton->Object().SetActive(value);
}

void HomeworkSubview::ToggleAddSubjectButton(bool value)
{
    if (_addSubjectButton)
        _addSubjectButton->Object().SetActive(value);
}

void HomeworkSubview::SetStartPauseButtonInteractable(bool value)
{
    // The button stays in its place; only whether it can be used changes, unlike the Toggle
    // methods, which hide the object.
    if (_startPauseButton)
        _startPauseButton->SetInteractable(value);
}

void HomeworkSubview::SetStartPauseText(const std::string& text)
{
    if (_startPauseButton)
        _startPauseButton->SetText(text);
}

} // namespace Sprout::StudentArea
