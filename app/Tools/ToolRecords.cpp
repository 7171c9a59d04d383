#include "app/Tools/ToolRecords.h"

#include <charconv>

#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudModuleData.h"
#include "app/Plugins/Database/Scripts/CloudProgrammeData.h"
#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Database/Scripts/CloudThemeData.h"
#include "app/Plugins/Database/Scripts/StudentsFetcher.h"
#include "app/Plugins/Programmes/Scripts/ClassroomFactory.h"
#include "app/Plugins/Programmes/Scripts/TeacherFactory.h"
#include "engine/Core/Log.h"

namespace Sprout {

namespace {

// Answers are stored as 64-bit integers, or as their texts: read whole, never narrowed.
std::optional<std::int64_t> AsInteger(const Cloud::Value& value)
{
    if (const std::int64_t* integer = value.AsInteger())
        return *integer;
    if (const std::string* text = value.AsString()) {
        std::int64_t number = 0;
        const std::string trimmed = ToolRecords::Trim(*text);
        const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
        if (error == std::errc{} && end == trimmed.data() + trimmed.size() && !trimmed.empty())
            return number;
    }
    return std::nullopt;
}

} // namespace

CloudModuleData* ToolRecords::FixedModule(const CloudStudentData& student, const std::string& programmeID)
{
    const CloudProgrammeData* programme = Find(student.CloudProgrammesData, programmeID);
    const CloudThemeData* theme = programme ? Find(programme->CloudThemesData, FixedTheme) : nullptr;
    return theme ? Find(theme->CloudModulesData, FixedModuleID) : nullptr;
}

std::vector<std::optional<std::int64_t>> ToolRecords::Answers(const CloudModuleData& module)
{
    const auto found = module.Data.find(AnswersField);
    return found == module.Data.end() ? std::vector<std::optional<std::int64_t>>{} : Answers(found->second, module.ID);
}

std::vector<std::optional<std::int64_t>> ToolRecords::Answers(const Cloud::Value& answers, const std::string& document)
{
    std::vector<std::optional<std::int64_t>> numbers;
    const Cloud::Array* list = answers.AsArray();
    if (!list) {
        Engine::Log::Warning("Document " + document + ": \"" + AnswersField + "\" is not a list");
        return numbers;
    }
    for (const Cloud::Value& entry : *list) {
        numbers.push_back(AsInteger(entry));
        if (!numbers.back())
            Engine::Log::Warning("Document " + document + ": an entry of \"" + AnswersField + "\" is not an integer");
    }
    return numbers;
}

std::string ToolRecords::Text(const CloudBaseData& record, const std::string& field)
{
    return Text(record.Data, field, record.ID);
}

std::string ToolRecords::Text(const Cloud::Map& fields, const std::string& field, const std::string& document)
{
    const auto found = fields.find(field);
    if (found != fields.end()) {
        if (const std::string* text = found->second.AsString())
            return *text;
        if (const std::int64_t* integer = found->second.AsInteger())
            return std::to_string(*integer);
    }
    Engine::Log::Warning("Document " + document + ": no text in \"" + field + "\"");
    return {};
}

std::vector<Engine::Subscription> ToolRecords::ReadStudents(const std::shared_ptr<CloudClassroomData>& classroom,
                                                            const std::shared_ptr<CloudTeacherData>& teacher, bool showDebug,
                                                            std::function<void(const Students&)> onLoaded,
                                                            std::function<void(const std::string&)> onFailed)
{
    ClassroomFactory::Create(classroom, TeacherFactory::Create(teacher));
    auto fetcher = std::make_shared<StudentsFetcher>(FetchProgressFor(showDebug));
    std::vector<Engine::Subscription> subscriptions;
    subscriptions.push_back(fetcher->OnStudentsLoaded.Subscribe(
        [onLoaded = std::move(onLoaded)](const std::optional<Students>& students) { onLoaded(students.value_or(Students{})); }));
    subscriptions.push_back(fetcher->OnFetchFailed.Subscribe(std::move(onFailed)));
    fetcher->FetchStudents(classroom->CloudReference());
    return subscriptions;
}

std::vector<std::string> ToolRecords::Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

std::string ToolRecords::Trim(const std::string& text)
{
    const char* blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace Sprout
