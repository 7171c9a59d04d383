#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "app/Plugins/TabBar/Scripts/TabBarButton.h"
#include "app/Scripts/Animation.h"
#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Subscription.h"

namespace Sprout {

class Classroom;
class StateEventChannel;
class Teacher;

// The teacher's six tabs: dashboard, skills, library, settings, guides and answers. It holds the
// signed-in teacher and the classroom the dashboard last announced, and hands them to the screens
// it opens. What each tab opens, hands over and records is its row of Tabs.
class TeacherTabBar : public Engine::Component {
public:
    static const std::array<TabRow<TeacherTabBar>, 6> Tabs;

    // Set by the template:
    StateEventChannel* _stateEventChannel = nullptr;
    Engine::Color32 _selectedColor{};
    Engine::Color32 _unselectedColor{};
    TabBarButton* _tab1 = nullptr;
    TabBarButton* _tab2 = nullptr;
    TabBarButton* _tab3 = nullptr;
    TabBarButton* _tab4 = nullptr;
    TabBarButton* _tab5 = nullptr;
    TabBarButton* _tab6 = nullptr;

    std::shared_ptr<Sprout::Teacher> Teacher;
    std::shared_ptr<Sprout::Classroom> Classroom;

    void OnTab1Selected(Animation animation);
    void OnTab2Selected();
    void OnTab3Selected();
    void OnTab4Selected();
    void OnTab5Selected();
    void OnTab6ResponseSelected();
    void Tab1Requested(Animation animation) { OnTab1Selected(animation); }
    void SetDefaultTexts();
    void SetAllTabsAsUnselected();
    void Toggle(bool show);
    // The position the next selection compares with its threshold.
    int CurrentTab() const { return _currentTab; }
    // Selects the tab of that row of Tabs (TabBarButton::SelectRow).
    void SelectTab(std::size_t index, Animation animation);

protected:
    void Start() override;

private:
    int _currentTab = 1;
    // The dashboard's announcement of its classroom, followed from the latest tab-1 selection.
    Engine::Subscription _classroomChanged;
};

} // namespace Sprout
