#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"

namespace Engine {
class Label;
class Toggle;
} // namespace Engine

namespace Sprout {

class CloudClassroomData;
class CloudLoader;
class CloudStudentData;
class CloudTeacherData;
class SproutButton;
class SproutInputField;
struct CloudData;

// Back office: on its button, reads every teacher and classroom of the live database, then each
// chosen classroom's students with their whole progress, one classroom after the other, and
// writes one progress line per student to "reports"/"report_" + yyyyMMdd_HHmm + ".txt" in the
// data folder. A run stopped by a faulted read says so on the progress label and frees the button.
class CloudDataExtractor : public Engine::Component {
public:
    // Set by the template:
    // Comma-separated classroom codes; empty for every classroom.
    SproutInputField* _inputField = nullptr;
    SproutButton* _btnReport = nullptr;
    // classroom index / classroom count, or why the run stopped.
    Engine::Label* _txtProgress = nullptr;
    Engine::Label* _txtPath = nullptr;
    // Adds each student's name to their line.
    Engine::Toggle* _tgAddStudentName = nullptr;
    // The debug flag handed to the loader and the fetchers.
    bool IsDebugEnabled = false;

    CloudDataExtractor();
    ~CloudDataExtractor() override;

    // Once per run: the written file's path, or empty when the run stopped on a fault.
    Engine::Event<const std::string&> OnReportFinished;

    void Report();

    // The line of one student: teacher e-mail, classroom code, student code, name (when asked),
    // points, completed modules of programme01 to programme09, then the first answers of
    // programme07 to programme09. `teacher` is null when the classroom's teacher has no record.
    static std::string StudentLine(const CloudTeacherData* teacher, const CloudClassroomData& classroom,
                                   const CloudStudentData& student, bool addStudentName);

protected:
    void Start() override;

private:
    void OnDatabaseLoaded(const std::shared_ptr<CloudData>& bundle);
    void CheckNextClassroom();
    void OnStudentsLoaded(const std::shared_ptr<CloudClassroomData>& classroom,
                          const std::vector<std::shared_ptr<CloudStudentData>>& students);
    void WriteReport();
    void Stop(const std::string& reason);
    void ShowProgress(const std::string& text);

    std::vector<std::string> _codeList;
    std::set<std::string> _classCodeHashs;
    std::unique_ptr<CloudLoader> _loader;
    Engine::Subscription _loaded;
    std::vector<Engine::Subscription> _fetch;
    std::shared_ptr<CloudData> _bundle;
    std::vector<std::string> reportList;
    bool isReportWork = false;
    std::size_t currentIndex = 0;
};

} // namespace Sprout
