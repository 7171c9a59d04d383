#pragma once

#include <memory>

namespace Sprout {
class ContentFields;
class LevelData;
} // namespace Sprout

namespace Sprout::Levels::ReconstitutionLevelSpace {

// Reads a reconstitution level of the catalogue.
class ReconstitutionLevelDataReader {
public:
    static std::shared_ptr<Sprout::LevelData> Read(Sprout::ContentFields& fields);
};

} // namespace Sprout::Levels::ReconstitutionLevelSpace
