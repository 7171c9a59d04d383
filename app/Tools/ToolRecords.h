#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/Database/Value.h"
#include "engine/Core/Subscription.h"

namespace Sprout {

class CloudBaseData;
class CloudClassroomData;
class CloudModuleData;
class CloudStudentData;
class CloudTeacherData;

// What the back-office tools read alike from the records of a student's progress. Any device may
// have written a document, so nothing here stops on a missing or odd field: it gives an empty value
// and logs the document.
class ToolRecords {
public:
    // The module whose first level's answers the tools report: "module01" of "theme01".
    static constexpr const char* FixedTheme = "theme01";
    static constexpr const char* FixedModuleID = "module01";
    // Its first level's answers: a list of texts, each holding an integer.
    static constexpr const char* AnswersField = "level01";

    // The first record of the list with that id; null when there is none.
    template <class Record>
    static Record* Find(const std::vector<std::shared_ptr<Record>>& records, const std::string& id)
    {
        for (const auto& record : records)
            if (record && record->ID == id)
                return record.get();
        return nullptr;
    }
    // "module01" of "theme01" of that programme of the student; null when any of them is missing.
    static CloudModuleData* FixedModule(const CloudStudentData& student, const std::string& programmeID);
    // Each entry of the answers field as an integer; an entry that holds none is empty, logged.
    static std::vector<std::optional<std::int64_t>> Answers(const CloudModuleData& module);
    static std::vector<std::optional<std::int64_t>> Answers(const Cloud::Value& answers, const std::string& document);
    // The field's text (a number in its text form); empty, logged, when it is missing or holds no text.
    static std::string Text(const CloudBaseData& record, const std::string& field);
    static std::string Text(const Cloud::Map& fields, const std::string& field, const std::string& document);

    using Students = std::vector<std::shared_ptr<CloudStudentData>>;
    // Builds the teacher and the classroom from their records (no student is built: the classroom
    // record has none yet), then reads the classroom's students with their whole progress. Exactly
    // one of the callbacks runs, while the returned subscriptions are kept.
    static std::vector<Engine::Subscription> ReadStudents(const std::shared_ptr<CloudClassroomData>& classroom,
                                                          const std::shared_ptr<CloudTeacherData>& teacher, bool showDebug,
                                                          std::function<void(const Students&)> onLoaded,
                                                          std::function<void(const std::string&)> onFailed);

    // The parts between the separators, as many as separators plus one.
    static std::vector<std::string> Split(const std::string& text, char separator);
    // Without blanks at either end.
    static std::string Trim(const std::string& text);
};

} // namespace Sprout
