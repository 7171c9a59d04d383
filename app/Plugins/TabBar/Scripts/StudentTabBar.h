#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "app/Plugins/TabBar/Scripts/TabBarButton.h"
#include "app/Scripts/Animation.h"
#include "engine/Core/Color.h"
#include "engine/Core/Component.h"

namespace Sprout {

class StateEventChannel;
class Student;
class Teacher;

// The student's three tabs: home, tools and the profile, captioned with the student's name. It
// holds the current student, with the tree they hang in (their classroom and its teacher, whom
// nothing else may hold on a student's device), and hands them to the screens it opens. What each
// tab opens, hands over and records is its row of Tabs.
class StudentTabBar : public Engine::Component {
public:
    static const std::array<TabRow<StudentTabBar>, 3> Tabs;

    // Set by the template:
    StateEventChannel* _stateEventChannel = nullptr;
    Engine::Color32 _selectedColor{};
    Engine::Color32 _unselectedColor{};
    TabBarButton* _tab1 = nullptr;
    TabBarButton* _tab2 = nullptr;
    TabBarButton* _tab3 = nullptr;

    const std::shared_ptr<Student>& CurrentStudent() const { return _currentStudent; }
    void SetCurrentStudent(const std::shared_ptr<Student>& student);

    void OnTab1Selected(Animation animation);
    void OnTab2Selected();
    void OnTab3Selected();
    void Tab1Requested(Animation animation) { OnTab1Selected(animation); }
    void SetDefaultTexts();
    void SetTab3Text(const std::string& text);
    void SetAllTabsAsUnselected();
    void Toggle(bool show);
    int CurrentTab() const { return _currentTab; }
    // Selects the tab of that row of Tabs (TabBarButton::SelectRow).
    void SelectTab(std::size_t index, Animation animation);

protected:
    void Start() override;

private:
    int _currentTab = 1;
    std::shared_ptr<Student> _currentStudent;
    // The root of the current student's tree: without it their classroom would go, and with it
    // every path their progress is saved under.
    std::shared_ptr<Teacher> _currentTeacher;
};

} // namespace Sprout
