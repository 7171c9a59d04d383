#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"

namespace Engine {
class Label;
}

namespace Sprout {

class CloudClassroomData;
class CloudLoader;
class CloudStudentData;
struct CloudData;

// Back office: when its screen starts, reads every classroom with its students' progress, one
// classroom after the other, and sets "completion_count" to 1 in the first-answers module of
// "programme07" of each student who answered it but has no count. Other documents are left alone.
class CloudUpdater : public Engine::Component {
public:
    // Set by the template:
    bool IsDebugEnabled = false;
    // Shows where the repair is, or why it stopped.
    Engine::Label* _txtProgress = nullptr;

    CloudUpdater();
    ~CloudUpdater() override;

    // Once the last classroom is handled (true) or a faulted read stopped the repair (false).
    Engine::Event<bool> OnRepairFinished;

protected:
    void Start() override;

private:
    void OnDatabaseLoaded(const std::shared_ptr<CloudData>& bundle);
    void CheckNextClassroom();
    void OnStudentsLoaded(const std::shared_ptr<CloudClassroomData>& classroom,
                          const std::vector<std::shared_ptr<CloudStudentData>>& students);
    void Repair(const CloudStudentData& student);
    void Finish(bool repaired, const std::string& text);

    std::unique_ptr<CloudLoader> _loader;
    Engine::Subscription _loaded;
    std::vector<Engine::Subscription> _fetch;
    std::shared_ptr<CloudData> _bundle;
    std::size_t currentIndex = 0;
};

} // namespace Sprout
