/*
 * Drives the teacher's six tabs from a table, each selection going through SelectTab to
 * TabBarButton::SelectRow. The dashboard supplies the classroom: opening it subscribes to its
 * changes, the bar keeps the latest in Classroom, and skills, guides and responses receive that
 * value when they are opened. Library and settings are opened without any data.
 */
#include "app/Plugins/TabBar/Scripts/TeacherTabBar.h"

#include "app/Events/Scripts/StateEventChannel.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/TabBar/Scripts/TabBarButton.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"
#include "app/Plugins/TeacherArea/Guides/GuidePedaState.h"
#include "app/Plugins/TeacherArea/Library/LibraryState.h"
#include "app/Plugins/TeacherArea/Responses/ResponsesState.h"
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsState.h"
#include "app/Plugins/TeacherArea/Skills/SkillsState.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/SceneObject.h"

namespace Sprout {

// The positions and thresholds are the bar's own and several differ from the tab's number:
// settings records 5, so that skills (threshold 3) slides in from the left after it, and the
// answers (threshold 45) always come in from the right.
const std::array<TabRow<TeacherTabBar>, 6> TeacherTabBar::Tabs = {{
    {&TeacherTabBar::_tab1, 1, 1,
     [](TeacherTabBar& bar, StateEventChannel& channel, Animation slide) {
         Engine::Log::Info("OnTab1Selected");
         Engine::Log::Info("pre get state");
         // Takes the same steps as TabBarButton::Open, with the subscription and the log lines
         // added.
         channel.GetState<DashboardState>([&bar, &channel, slide](DashboardState* dashboard) {
             Engine::Log::Info("GetState<DashboardState> start");
             if (dashboard) {
                 // Teacher and subscription are in place before the switch, so a classroom
                 // announced while the dashboard is being shown still reaches the bar.
                 dashboard->Teacher = bar.Teacher;
                 // One follower of the dashboard's classroom at a time: the latest selection's.
                 bar._classroomChanged = dashboard->OnClassroomChanged.Subscribe(
                     [&bar](const std::shared_ptr<Sprout::Classroom>& classroom) { bar.Classroom = classroom; });
                 channel.SetState(dashboard, slide);
             }
             Engine::Log::Info("GetState<DashboardState> end");
         });
     }},
    {&TeacherTabBar::_tab2, 2, 3,
     [](TeacherTabBar& bar, StateEventChannel& channel, Animation slide) {
         // After the dashboard the recorded 1 is below 3, so skills comes from the right; after
         // library or guides, which both record 3, it comes from the left.
         TabBarButton::Open<TeacherArea::Skills::SkillsState>(
             channel, slide, [&bar](TeacherArea::Skills::SkillsState& skills) { skills.classroom = bar.Classroom; });
     }},
    {&TeacherTabBar::_tab3, 3, 5,
     [](TeacherTabBar&, StateEventChannel& channel, Animation slide) {
         // The threshold 5 is above every recorded position except that of settings, so library
         // comes from the left only after settings.
         channel.SetState<TeacherArea::Library::LibraryState>(slide);
     }},
    {&TeacherTabBar::_tab4, 5, 4,
     [](TeacherTabBar&, StateEventChannel& channel, Animation slide) {
         // After library the recorded 3 is below 4 and settings comes from the right; after
         // responses, 4 is not below 4 and it comes from the left.
         channel.SetState<TeacherArea::Settings::SettingsState>(slide);
     }},
    {&TeacherTabBar::_tab5, 3, 4,
     [](TeacherTabBar& bar, StateEventChannel& channel, Animation slide) {
         // Guides records the same position as library, so the next slide is the same after either
         // of them.
         TabBarButton::Open<TeacherArea::Skills::GuidePedaState>(
             channel, slide, [&bar](TeacherArea::Skills::GuidePedaState& guides) { guides.classroom = bar.Classroom; });
     }},
    {&TeacherTabBar::_tab6, 4, 45,
     [](TeacherTabBar& bar, StateEventChannel& channel, Animation slide) {
         TabBarButton::Open<TeacherArea::Responses::ResponsesState>(
             channel, slide, [&bar](TeacherArea::Responses::ResponsesState& responses) { responses.Classroom = bar.Classroom; });
     }},
}};

void TeacherTabBar::Start()
{
    SetDefaultTexts();
    TabBarButton::ListenToTabs(*this, Tabs);
    _currentTab = 1;
}

void TeacherTabBar::SetDefaultTexts()
{
    for (std::size_t index = 0; index < Tabs.size(); ++index) {
        // The keys follow the rows, not the order on screen: index 4 is _tab5 and gets
        // "tabBar_teacher_5". Reordering the rows would therefore change the captions as well.
        if (TabBarButton* tab = this->*Tabs[index].tab)
            tab->SetText(Localization::GetString("tabBar_teacher_" + std::to_string(index + 1)));
    }
}

void TeacherTabBar::SetAllTabsAsUnselected()
{
    TabBarButton::Highlight(TabBarButton::TabsOf(*this, Tabs), nullptr, _selectedColor, _unselectedColor);
}

void TeacherTabBar::Toggle(bool show) { Object().SetActive(show); }

void TeacherTabBar::SelectTab(std::size_t index, Animation animation)
{
    // _currentTab is passed by reference: SelectRow reads it for the slide, then overwrites it
    // with the row's position. After settings it holds 5, although that is the fourth tab.
    TabBarButton::SelectRow(*this, Tabs, index, animation, _currentTab);
}

// These fixed indexes rely on the order of the rows in Tabs; only the first tab lets the caller
// choose the animation.
void TeacherTabBar::OnTab1Selected(Animation animation) { SelectTab(0, animation); }
void TeacherTabBar::OnTab2Selected() { SelectTab(1, Animation::Classic); }
void TeacherTabBar::OnTab3Selected() { SelectTab(2, Animation::Classic); }
void TeacherTabBar::OnTab4Selected() { SelectTab(3, Animation::Classic); }
void TeacherTabBar::OnTab5Selected() { SelectTab(4, Animation::Classic); }
void TeacherTabBar::OnTab6ResponseSelected() { SelectTab(5, Animation::Classic); }

} // namespace Sprout
