#include "app/Plugins/TabBar/Scripts/TeacherTabBar.h"

#include "app/Events/Scripts/StateEventChannel.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/TabBar/Scripts/TabBarButton.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"
#include "app/Plugins/TeacherArea/Guides/GuidePedaState.h"
#include "app/Plugins/TeacherArea/Library/LibraryState.h"
#include "app/Plugins/TeacherArea/Responses/ResponsesState.h"
#include "app/Plugins/TeacherArea/Settings/SettingsState.h"
#include "app/Plugins/TeacherArea/Skills/SkillsState.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/SceneObject.h"

namespace Sprout {

void TeacherTabBar::Start()
{
    SetDefaultTexts();
    if (_tab1)
        _tab1->OnClick = [this] { OnTab1Selected(Animation::Classic); };
    if (_tab2)
        _tab2->OnClick = [this] { OnTab2Selected(); };
    if (_tab3)
        _tab3->OnClick = [this] { OnTab3Selected(); };
    if (_tab4)
        _tab4->OnClick = [this] { OnTab4Selected(); };
    if (_tab5)
        _tab5->OnClick = [this] { OnTab5Selected(); };
    if (_tab6)
        _tab6->OnClick = [this] { OnTab6ResponseSelected(); };
    _currentTab = 1;
}

void TeacherTabBar::SetDefaultTexts()
{
    TabBarButton* tabs[] = {_tab1, _tab2, _tab3, _tab4, _tab5, _tab6};
    for (int i = 0; i < 6; ++i) {
        if (tabs[i])
            tabs[i]->SetText(Localization::GetString("tabBar_teacher_" + std::to_string(i + 1)));
    }
}

void TeacherTabBar::SetAllTabsAsUnselected()
{
    TabBarButton::Highlight({_tab1, _tab2, _tab3, _tab4, _tab5, _tab6}, nullptr, _selectedColor, _unselectedColor);
}

void TeacherTabBar::Toggle(bool show) { Object().SetActive(show); }

void TeacherTabBar::Select(TabBarButton* tab, int position)
{
    TabBarButton::Highlight({_tab1, _tab2, _tab3, _tab4, _tab5, _tab6}, tab, _selectedColor, _unselectedColor);
    _currentTab = position;
}

void TeacherTabBar::OnTab1Selected(Animation animation)
{
    if (Engine::Guard::Refuses(!_stateEventChannel, *this, "no state channel"))
        return;
    const Animation slide = animation == Animation::None ? Animation::None : TabBarButton::Slide(_currentTab, 1);
    Select(_tab1, 1);
    Engine::Log::Info("OnTab1Selected");
    Engine::Log::Info("pre get state");
    _stateEventChannel->GetState<DashboardState>([this, slide](DashboardState* dashboard) {
        Engine::Log::Info("GetState<DashboardState> start");
        if (dashboard) {
            dashboard->Teacher = Teacher;
            // One follower of the dashboard's classroom at a time: the latest selection's.
            _classroomChanged = dashboard->OnClassroomChanged.Subscribe(
                [this](const std::shared_ptr<Sprout::Classroom>& classroom) { Classroom = classroom; });
            _stateEventChannel->SetState(dashboard, slide);
        }
        Engine::Log::Info("GetState<DashboardState> end");
    });
}

void TeacherTabBar::OnTab2Selected()
{
    if (Engine::Guard::Refuses(!_stateEventChannel, *this, "no state channel"))
        return;
    const Animation slide = TabBarButton::Slide(_currentTab, 3);
    Select(_tab2, 2);
    TabBarButton::Open<TeacherArea::Skills::SkillsState>(
        *_stateEventChannel, slide, [this](TeacherArea::Skills::SkillsState& skills) { skills.classroom = Classroom; });
}

void TeacherTabBar::OnTab3Selected()
{
    if (Engine::Guard::Refuses(!_stateEventChannel, *this, "no state channel"))
        return;
    const Animation slide = TabBarButton::Slide(_currentTab, 5);
    Select(_tab3, 3);
    _stateEventChannel->SetState<TeacherArea::Library::LibraryState>(slide);
}

void TeacherTabBar::OnTab4Selected()
{
    if (Engine::Guard::Refuses(!_stateEventChannel, *this, "no state channel"))
        return;
    const Animation slide = TabBarButton::Slide(_currentTab, 4);
    Select(_tab4, 5);
    _stateEventChannel->SetState<TeacherArea::Settings::SettingsState>(slide);
}

void TeacherTabBar::OnTab5Selected()
{
    if (Engine::Guard::Refuses(!_stateEventChannel, *this, "no state channel"))
        return;
    const Animation slide = TabBarButton::Slide(_currentTab, 4);
    Select(_tab5, 3);
    TabBarButton::Open<TeacherArea::Skills::GuidePedaState>(
        *_stateEventChannel, slide, [this](TeacherArea::Skills::GuidePedaState& guides) { guides.classroom = Classroom; });
}

void TeacherTabBar::OnTab6ResponseSelected()
{
    if (Engine::Guard::Refuses(!_stateEventChannel, *this, "no state channel"))
        return;
    const Animation slide = TabBarButton::Slide(_currentTab, 45);
    Select(_tab6, 4);
    TabBarButton::Open<TeacherArea::Responses::ResponsesState>(
        *_stateEventChannel, slide, [this](TeacherArea::Responses::ResponsesState& responses) { responses.Classroom = Classroom; });
}

} // namespace Sprout
