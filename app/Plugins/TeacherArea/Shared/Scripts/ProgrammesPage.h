#pragma once

namespace Engine {
class Label;
class Scene;
class SceneObject;
}

namespace Sprout::TeacherArea {

// The page of a teacher screen that lists a classroom's programmes: a padded column holding a
// line said while no classroom is chosen, then the programme blocks in a scroll view.
struct ProgrammesPage {
    Engine::Label* noClassroomText = nullptr;
    // Where the programme blocks go.
    Engine::SceneObject* content = nullptr;

    // Built into the parent, which it fills.
    static ProgrammesPage Build(Engine::Scene& scene, Engine::SceneObject& parent);
    // The line's text, after every language change.
    static constexpr const char* NoClassroomKey = "teacher_no_classroom";
};

} // namespace Sprout::TeacherArea
