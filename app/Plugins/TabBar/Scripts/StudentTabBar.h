#pragma once

#include <memory>
#include <string>

#include "app/Scripts/Animation.h"
#include "engine/Core/Color.h"
#include "engine/Core/Component.h"

namespace Sprout {

class StateEventChannel;
class Student;
class TabBarButton;

// The student's three tabs: home, tools and the profile, captioned with the student's name. It
// holds the current student and hands them to the screens it opens.
class StudentTabBar : public Engine::Component {
public:
    // Set by the template:
    StateEventChannel* _stateEventChannel = nullptr;
    Engine::Color32 _selectedColor{};
    Engine::Color32 _unselectedColor{};
    TabBarButton* _tab1 = nullptr;
    TabBarButton* _tab2 = nullptr;
    TabBarButton* _tab3 = nullptr;

    std::shared_ptr<Student> CurrentStudent;

    void OnTab1Selected(Animation animation);
    void OnTab2Selected();
    void OnTab3Selected();
    void Tab1Requested(Animation animation) { OnTab1Selected(animation); }
    void SetDefaultTexts();
    void SetTab3Text(const std::string& text);
    void SetAllTabsAsUnselected();
    void Toggle(bool show);
    int CurrentTab() const { return _currentTab; }

protected:
    void Start() override;

private:
    void Select(TabBarButton* tab, int position);

    int _currentTab = 1;
};

} // namespace Sprout
