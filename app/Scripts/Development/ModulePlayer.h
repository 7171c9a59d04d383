#pragma once

#include <memory>
#include <string>

#include "app/Scripts/Wiring/GameManager.h"

namespace Engine {
class Scene;
}

namespace Sprout {
class Module;
class Student;
class Teacher;
} // namespace Sprout

namespace Sprout::Development {

// A development run that plays one module of the catalogue, so that any module can be looked at:
// a throw-away teacher, classroom (cycle 2) and student are made in the database the program
// opened, and the module is started as the student home starts it.
class ModulePlayer : public Sprout::GameManager {
public:
    // Set by the template:
    std::string _modulePrefix;

    // The player with the application data, or null (with the reason in error) when the data
    // cannot be read or holds no module of that prefix.
    static ModulePlayer* Build(Engine::Scene& scene, EventChannels& channels, const std::string& modulePrefix,
                               std::string& error);

    // Every programme of the catalogue is offered.
    std::string GetProgramList() const override;

protected:
    // The texts and avatar definitions only: no start-up, no routing.
    void Awake() override { SetUpBasics(); }
    void Start() override;

private:
    std::shared_ptr<Sprout::Teacher> _teacher;
};

} // namespace Sprout::Development
