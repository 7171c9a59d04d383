#include "app/Tools/jsonParser.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/Tools/ToolRecords.h"
#include "engine/Core/Log.h"
#include "engine/Platform/DataFolder.h"

namespace Sprout {

namespace {

using Json = nlohmann::ordered_json;

// The export's documents: the members of the root's "data" object; null, logged, when there are none.
const Json* DataOf(const Json& root, const std::string& file)
{
    if (!root.is_object() || !root.contains("data") || !root["data"].is_object()) {
        Engine::Log::Error(file + ": no \"data\" object");
        return nullptr;
    }
    return &root["data"];
}

Json Parse(const Engine::TextAsset& asset)
{
    Json root = Json::parse(asset.Text, nullptr, /*allow_exceptions*/ false);
    if (root.is_discarded())
        Engine::Log::Error((asset.Name.empty() ? std::string("The export") : asset.Name) + " is not JSON");
    return root;
}

// A value as the report writes it: a text as it is, anything else in its JSON form.
std::string AsText(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// A document's field as text; empty, logged with the document's id, when it is missing.
std::string Field(const Json& document, const char* field)
{
    if (document.contains(field) && !document[field].is_null())
        return AsText(document[field]);
    Engine::Log::Warning("Document " + (document.contains("id") ? AsText(document["id"]) : std::string("without id")) +
                         ": no \"" + field + "\"");
    return {};
}

// A subcollection's documents; none for a missing one.
const Json& Members(const Json* collection)
{
    static const Json none = Json::object();
    return collection ? *collection : none;
}

bool HasID(const Json& document, const char* id)
{
    return document.is_object() && document.contains("id") && document["id"].is_string() && document["id"] == id;
}

} // namespace

const nlohmann::ordered_json* jsonParser::GetDictionary(const nlohmann::ordered_json& document, const std::string& key)
{
    if (!document.is_object() || !document.contains("__collections__"))
        return nullptr;
    const Json& collections = document["__collections__"];
    if (!collections.is_object() || !collections.contains(key) || !collections[key].is_object())
        return nullptr;
    return &collections[key];
}

void jsonParser::CreateTeacherMap()
{
    const Json root = Parse(textTeacherAsset);
    const Json* teachers = DataOf(root, "The teachers export");
    if (!teachers)
        return;
    for (const auto& [member, teacher] : teachers->items()) {
        if (!teacher.is_object() || !teacher.contains("id")) {
            Engine::Log::Warning("Teacher " + member + " of the export has no \"id\"");
            continue;
        }
        teacherMap[AsText(teacher["id"])] = Field(teacher, "email");
    }
}

std::string jsonParser::MakeReport()
{
    CreateTeacherMap();
    const Json root = Parse(textAsset);
    std::string report;
    const Json* classrooms = DataOf(root, "The database export");
    if (!classrooms)
        return report;
    for (const auto& [member, classroom] : classrooms->items()) {
        const Json* students = GetDictionary(classroom, "students");
        if (!students) {
            Engine::Log::Info("studentListDict continue : " + (classroom.contains("id") ? AsText(classroom["id"]) : member));
            continue;
        }
        for (const auto& [studentMember, student] : students->items()) {
            const Json* programmes = GetDictionary(student, "programmes");
            for (const auto& [p, programme] : Members(programmes).items()) {
                if (!HasID(programme, "programme07"))
                    continue;
                const Json* themes = GetDictionary(programme, "themes");
                for (const auto& [t, theme] : Members(themes).items()) {
                    if (!HasID(theme, ToolRecords::FixedTheme))
                        continue;
                    const Json* modules = GetDictionary(theme, "modules");
                    for (const auto& [m, module] : Members(modules).items()) {
                        if (!HasID(module, ToolRecords::FixedModuleID) || !module.contains(ToolRecords::AnswersField))
                            continue;
                        Engine::Log::Info("Student found : " + Field(student, "name"));
                        const std::string teacherID = Field(classroom, "teacher_id");
                        const auto email = teacherMap.find(teacherID);
                        if (email == teacherMap.end())
                            Engine::Log::Warning("Teacher " + teacherID + " is not in the teachers export");
                        std::string line = (email != teacherMap.end() ? email->second : std::string()) + " - " +
                                           Field(classroom, "id") + " - " + Field(classroom, "level") + " - " +
                                           Field(student, "name") + " " + Field(student, "surname") + " - " +
                                           Field(student, "grammatical_gender") + " - ";
                        const Json& answers = module[ToolRecords::AnswersField];
                        if (answers.is_array()) {
                            for (const Json& answer : answers)
                                line += AsText(answer) + ",";
                        } else {
                            Engine::Log::Warning("Module of student " + Field(student, "id") + ": \"level01\" is not a list");
                        }
                        Engine::Log::Info(line);
                        report += line + "\n";
                    }
                }
            }
        }
    }
    return report;
}

void jsonParser::Start()
{
    const std::string report = MakeReport();
    const std::filesystem::path path = std::filesystem::path(Engine::DataFolder::Path()) / "report.txt";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << report;
    file.close();
    if (!file) {
        Engine::Log::Error("The report could not be written to " + path.string());
        OnReportWritten.Raise(std::string());
        return;
    }
    Engine::Log::Info(path.string());
    OnReportWritten.Raise(path.string());
}

} // namespace Sprout
