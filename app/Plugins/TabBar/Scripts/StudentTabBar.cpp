/*
 * Drives the student's tabs from a table with one row per tab, so clicks and direct calls take the
 * same path through SelectTab to TabBarButton::SelectRow. A row's opener reads the current student
 * when it runs, so SetCurrentStudent must come before the selection that should show that student.
 * _currentTab holds the position recorded last and decides the direction of the next slide.
 */
#include "app/Plugins/TabBar/Scripts/StudentTabBar.h"

#include "app/Events/Scripts/StateEventChannel.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileState.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsState.h"
#include "app/Plugins/TabBar/Scripts/TabBarButton.h"
#include "app/Scripts/AppData.h"
#include "app/Scripts/GameGenericData.h"
#include "app/Scripts/View.h"
#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"

namespace Sprout {

// A tab slides in from the right when its number is higher than the one selected before, from
// the left otherwise.
const std::array<TabRow<StudentTabBar>, 3> StudentTabBar::Tabs = {{
    {&StudentTabBar::_tab1, 1, 1,
     [](StudentTabBar& bar, StateEventChannel& channel, Animation slide) {
         TabBarButton::Open<HomeState>(channel, slide, [&bar](HomeState& home) { home.Student = bar._currentStudent; });
     }},
    {&StudentTabBar::_tab2, 2, 2,
     [](StudentTabBar& bar, StateEventChannel& channel, Animation slide) {
         // From home the recorded 1 is below the threshold 2, so the tools slide in from the
         // right; from the profile, 3 is not below 2 and they come from the left.
         TabBarButton::Open<StudentArea::ToolsState>(channel, slide, [&bar](StudentArea::ToolsState& tools) {
             tools.Student = bar._currentStudent;
             const std::shared_ptr<AppData> data = GameGenericData::AppData();
             // The default colour stands in when there is no application data.
             tools.UpdateBackgroundColor(data ? data->BackgroundColor() : View::DefaultBackgroundColor());
         });
     }},
    {&StudentTabBar::_tab3, 3, 3,
     [](StudentTabBar& bar, StateEventChannel& channel, Animation slide) {
         TabBarButton::Open<ProfileState>(channel, slide, [&bar](ProfileState& profile) {
             profile.Student = bar._currentStudent;
             profile.UpdateBackgroundColor(View::DefaultBackgroundColor());
         });
     }},
}};

void StudentTabBar::Start()
{
    SetDefaultTexts();
    TabBarButton::ListenToTabs(*this, Tabs);
    // Only the position is set: no tab is highlighted or opened here.
    _currentTab = 1;
}

void StudentTabBar::SetDefaultTexts()
{
    // The third tab keeps the student's name.
    if (_tab1)
        _tab1->SetText(Localization::GetString("tabBar_student_1"));
    if (_tab2)
        _tab2->SetText(Localization::GetString("tabBar_student_2"));
}

void StudentTabBar::SetTab3Text(const std::string& text)
{
    if (_tab3)
        _tab3->SetText(text);
}

void StudentTabBar::SetAllTabsAsUnselected()
{
    // With no chosen tab all captions get the unselected colour; _currentTab keeps its value.
    TabBarButton::Highlight(TabBarButton::TabsOf(*this, Tabs), nullptr, _selectedColor, _unselectedColor);
}

void StudentTabBar::Toggle(bool show) { Object().SetActive(show); }

void StudentTabBar::SetCurrentStudent(const std::shared_ptr<Student>& student)
{
    _currentStudent = student;
    // A null student clears the teacher too, so the former tree is no longer held from here.
    _currentTeacher = student ? student->Teacher() : nullptr;
}

void StudentTabBar::SelectTab(std::size_t index, Animation animation)
{
    TabBarButton::SelectRow(*this, Tabs, index, animation, _currentTab);
}

// Rows count from zero, so the first tab is row 0.
void StudentTabBar::OnTab1Selected(Animation animation) { SelectTab(0, animation); }
void StudentTabBar::OnTab2Selected() { SelectTab(1, Animation::Classic); }
void StudentTabBar::OnTab3Selected() { SelectTab(2, Animation::Classic); }

} // namespace Sprout
