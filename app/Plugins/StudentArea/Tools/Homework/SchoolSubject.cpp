/*
 * Builds and runs one row of the homework plan: a name, a duration button and a delete button. The
 * template creates the widgets and fills the component's fields, and Awake then turns the two
 * buttons' clicks into events. The row neither deletes itself nor asks for a time; the controller
 * listens and calls back Destroy or SetTimerText. TotalMins is what the controller sums and
 * checks, while the label only shows it.
 */
#include "app/Plugins/StudentArea/Tools/Homework/SchoolSubject.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkSubview.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/UI/Button.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout::StudentArea {

namespace {
constexpr float RowHeight = 140;
constexpr float TimerWidth = 380;
constexpr float DeleteSize = 110;
} // namespace

Engine::Template SchoolSubject::Template()
{
    return {"SchoolSubject", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = WidgetTemplates::Row(scene, parent, "SchoolSubject", UIStyle::BlockSpacing / 2);
                auto* size = object->AddComponent<Engine::LayoutElement>();
                // The minimum equals the preferred height, so the rows are not squeezed when the
                // list grows long.
                size->SetMinHeight(RowHeight);
                size->SetPreferredHeight(RowHeight);
                // The component is added before its buttons exist, while Awake refuses to go on
                // without them. Both fields must therefore be filled before Awake runs.
                auto* subject = object->AddComponent<SchoolSubject>();

                Engine::SceneObject* name = scene.CreateObject("Name", object);
                auto* nameSize = name->AddComponent<Engine::LayoutElement>();
                // The name takes the width that the duration and delete buttons leave free.
                nameSize->SetFlexibleWidth(1);
                nameSize->SetPreferredHeight(RowHeight);
                subject->_nameBackground = name->AddComponent<Engine::Image>();
                subject->_nameBackground->SetColor(UIStyle::Surface());
                subject->_nameBackground->SetCornerRadius(UIStyle::ButtonRadius);
                // The name's background is only decoration and should not catch touches.
                subject->_nameBackground->SetRaycastTarget(false);
                Engine::SceneObject* nameText = scene.CreateObject("Text", name);
                nameText->Rect().Stretch();
                nameText->Rect().SetOffsetMin({UIStyle::PanelPadding, 0});
                nameText->Rect().SetOffsetMax({-UIStyle::BlockSpacing, 0});
                // A long name stays on one line and shrinks, down to the caption size, since the
                // row's height is fixed.
                subject->_name = WidgetTemplates::AddText(*nameText, {.fitDownTo = UIStyle::CaptionSize, .bold = true,
                                                                      .alignment = Engine::Alignment::MiddleLeft, .wrapping = false});

                subject->_timerButton = WidgetTemplates::Button(scene, object, "", WidgetTemplates::ButtonStyle::Secondary);
                subject->_timerButton->Object().SetName("Duration");
                subject->_timerButton->SetPreferredWidth(TimerWidth);
                // These two are parts of the button, kept here so that SetTimerText can write to
                // the label directly.
                subject->_timerBackground = subject->_timerButton->Background;
                subject->_timerText = subject->_timerButton->Text;

                Engine::Button* remove = WidgetTemplates::RoundButton(scene, object, "Delete", DeleteSize, UIStyle::Surface(),
                                                                      "Pictures/Icons/close.svg", UIStyle::IconSize * 0.6f);
                auto* removeSize = remove->Object().AddComponent<Engine::LayoutElement>();
                removeSize->SetPreferredWidth(DeleteSize);
                // The minimum width keeps a long name from squeezing the delete button.
                removeSize->SetMinWidth(DeleteSize);
                removeSize->SetPreferredHeight(DeleteSize);
                // The whole object is kept beside the button because ToggleDeleteButton switches
                // the object on and off.
                subject->_deleteControl = &remove->Object();
                subject->_deleteButton = remove;
                return object;
            }};
}

void SchoolSubject::Awake()
{
    if (Engine::Guard::Refuses(!_deleteButton || !_timerButton, *this, "the template left its buttons unset"))
        return;
    Listen(_deleteButton->OnClick, [this] { OnDestroyed.Raise(); });
    Listen(_timerButton->OnClicked, [this] { OnTimerClicked.Raise(); });
}

// The -1 leaves out the seconds, as a plan is made in hours and minutes only.
std::string SchoolSubject::GetLengthText(int hours, int mins) { return HomeworkSubview::GetLengthText(hours, mins, -1); }

void SchoolSubject::SetName(const std::string& text)
{
    if (_name)
        _name->SetText(Engine::Text::ToUpper(text));
}

void SchoolSubject::SetTimerText(const std::string& text)
{
    // Only the label changes here. TotalMins stays as it was, so a word such as the "duration"
    // prompt does not count as a planned time.
    if (_timerText)
        _timerText->SetText(text);
}

void SchoolSubject::SetTimerText(int hours, int mins)
{
    // 1 hour and 30 minutes are stored as 90. Setting 0 and 0 would make the subject count as
    // unplanned again, and the controller turns that choice away before calling.
    TotalMins = hours * 60 + mins;
    SetTimerText(GetLengthText(hours, mins));
}

void SchoolSubject::ToggleDeleteButton(bool value)
{
    if (_deleteControl)
        _deleteControl->SetActive(value);
}

// This destroys the whole row object, not just the component, so the controller takes the row off
// its list first.
void SchoolSubject::Destroy() { GetScene().Destroy(&Object()); }

} // namespace Sprout::StudentArea
