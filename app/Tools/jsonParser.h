#pragma once

#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Assets/TextAsset.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Sprout {

// Back office, offline: when its screen starts, reads a JSON export of the database and one of the
// teachers and writes "report.txt" in the data folder, one line per student who answered the first
// level of "module01" of "theme01" of "programme07". Documents are read in the export's member
// order and matched on their "id" field.
class jsonParser : public Engine::Component {
public:
    // Set by the template:
    // The database export: {"data": {classroom id: {fields..., "__collections__": {...}}}}.
    Engine::TextAsset textAsset;
    // The teachers export: {"data": {teacher id: {"id": ..., "email": ...}}}.
    Engine::TextAsset textTeacherAsset;

    // Teacher id to e-mail address, from the teachers export.
    std::map<std::string, std::string> teacherMap;

    // Once the report is written: its path; empty when the file could not be written.
    Engine::Event<const std::string&> OnReportWritten;

    void CreateTeacherMap();
    // The document's subcollection of that name, when it is an object; null otherwise.
    static const nlohmann::ordered_json* GetDictionary(const nlohmann::ordered_json& document, const std::string& key);
    // The offline report's text for the two exports (the teacher map built first).
    std::string MakeReport();

protected:
    void Start() override;
};

} // namespace Sprout
