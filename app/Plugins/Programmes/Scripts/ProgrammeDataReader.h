#pragma once

#include <memory>
#include <string>

namespace Sprout {

class ContentFields;
class ProgrammeData;

// Reads one programme file of the catalogue: the programme with its themes, modules and levels,
//   { "Number": 1, "_prefix": "", "IconNotLocalized": "...", "ThemesData": [ { "Number": 1,
//     "ModulesData": [ { "Number": 1, "LevelsData": [ { "Type": "End", "Number": 1,
//     "CycleMask": 28 } ] } ] } ] }
// The texts are in the language files, under the prefixes the items are given at start-up.
class ProgrammeDataReader {
public:
    // Null, with every refusal logged, when anything in the file is refused.
    static std::shared_ptr<ProgrammeData> Load(const std::string& file);
    // The refusals go to the fields' file; the caller decides.
    static std::shared_ptr<ProgrammeData> Read(ContentFields& fields);
};

} // namespace Sprout
