#pragma once

#include "app/Plugins/UI/Scripts/CanvasOverlay.h"
#include "app/Scripts/View.h"
#include "engine/Core/Component.h"

namespace Engine {
class Scene;
class SceneObject;
}

namespace Sprout {

class DatabaseListenerEventChannel;
class EventChannels;
class StudentEventChannel;
class StudentTabBar;
class TabBarEventChannel;
class TeacherTabBar;

// The bottom of the screen: it answers the tab-bar requests and owns both bars, of which at most
// one shows; it hands the teacher bar the signed-in teacher and the student bar the current
// student as they are announced.
class TabBar : public Engine::Component, public CanvasOverlay {
public:
    static constexpr float HEIGHT = View::TabBarHeight;

    // Set by the template:
    TabBarEventChannel* _tabBarEventChannel = nullptr;
    StudentEventChannel* _studentEventChannel = nullptr;
    DatabaseListenerEventChannel* _databaseListenerEventChannel = nullptr;
    TeacherTabBar* _teacherTabBar = nullptr;
    StudentTabBar* _studentTabBar = nullptr;

    // The template: both bars, their tabs and pictures, on the bar object (a strip along the
    // bottom of the safe area).
    static TabBar* Build(Engine::Scene& scene, Engine::SceneObject& object, EventChannels& channels);

    // Keeps the bar above the screens; the canvas controller calls it at every placement.
    void SetAsLastSibling() override;

protected:
    void Awake() override;
};

} // namespace Sprout
