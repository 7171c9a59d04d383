#include "app/Plugins/TabBar/Scripts/StudentTabBar.h"

#include "app/Events/Scripts/StateEventChannel.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileState.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsState.h"
#include "app/Plugins/TabBar/Scripts/TabBarButton.h"
#include "app/Scripts/View.h"
#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"

namespace Sprout {

void StudentTabBar::Start()
{
    SetDefaultTexts();
    if (_tab1)
        _tab1->OnClick = [this] { OnTab1Selected(Animation::Classic); };
    if (_tab2)
        _tab2->OnClick = [this] { OnTab2Selected(); };
    if (_tab3)
        _tab3->OnClick = [this] { OnTab3Selected(); };
    _currentTab = 1;
}

void StudentTabBar::SetDefaultTexts()
{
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
    TabBarButton::Highlight({_tab1, _tab2, _tab3}, nullptr, _selectedColor, _unselectedColor);
}

void StudentTabBar::Toggle(bool show) { Object().SetActive(show); }

void StudentTabBar::SetCurrentStudent(const std::shared_ptr<Student>& student)
{
    _currentStudent = student;
    _currentTeacher = student ? student->Teacher() : nullptr;
}

void StudentTabBar::Select(TabBarButton* tab, int position)
{
    TabBarButton::Highlight({_tab1, _tab2, _tab3}, tab, _selectedColor, _unselectedColor);
    _currentTab = position;
}

void StudentTabBar::OnTab1Selected(Animation animation)
{
    if (Engine::Guard::Refuses(!_stateEventChannel, *this, "no state channel"))
        return;
    const Animation slide = animation == Animation::None ? Animation::None : TabBarButton::Slide(_currentTab, 1);
    Select(_tab1, 1);
    TabBarButton::Open<HomeState>(*_stateEventChannel, slide, [this](HomeState& home) { home.Student = _currentStudent; });
}

void StudentTabBar::OnTab2Selected()
{
    if (Engine::Guard::Refuses(!_stateEventChannel, *this, "no state channel"))
        return;
    const Animation slide = TabBarButton::Slide(_currentTab, 2);
    Select(_tab2, 2);
    TabBarButton::Open<StudentArea::ToolsState>(*_stateEventChannel, slide, [this](StudentArea::ToolsState& tools) {
        tools.Student = _currentStudent;
        tools.UpdateBackgroundColor(View::DefaultBackgroundColor());
    });
}

void StudentTabBar::OnTab3Selected()
{
    if (Engine::Guard::Refuses(!_stateEventChannel, *this, "no state channel"))
        return;
    const Animation slide = TabBarButton::Slide(_currentTab, 3);
    Select(_tab3, 3);
    TabBarButton::Open<ProfileState>(*_stateEventChannel, slide, [this](ProfileState& profile) {
        profile.Student = _currentStudent;
        profile.UpdateBackgroundColor(View::DefaultBackgroundColor());
    });
}

} // namespace Sprout
