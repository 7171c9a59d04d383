#pragma once

#include <memory>

namespace Sprout {
class ContentFields;
class LevelData;
} // namespace Sprout

namespace Sprout::Levels::MultipleChoicesLevelSpace {

// Reads a multiple-choice level: its mode and its questions with their rows.
class MultipleChoicesLevelDataReader {
public:
    static std::shared_ptr<Sprout::LevelData> Read(Sprout::ContentFields& fields);
};

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
