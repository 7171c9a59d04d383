#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::TeacherArea::Skills {

class ModuleOverviewSubview;
class SkillsOverviewSubview;

// What the skills screen draws: the programmes overview and, in its place, a module's texts.
class SkillsView : public Sprout::View {
public:
    // Set by the template:
    SkillsOverviewSubview* _skillsOverviewSubview = nullptr;
    ModuleOverviewSubview* _moduleOverviewSubview = nullptr;

    static Engine::Template Template(EventChannels* channels);

    void AddSubviews() override;
};

} // namespace Sprout::TeacherArea::Skills
