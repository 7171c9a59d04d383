#pragma once

#include <memory>

namespace Sprout {
class ContentFields;
class LevelData;
} // namespace Sprout

namespace Sprout::Levels::QuizLevelSpace {

// Reads a quiz level: its picture and its questions.
class QuizLevelDataReader {
public:
    static std::shared_ptr<Sprout::LevelData> Read(Sprout::ContentFields& fields);
};

} // namespace Sprout::Levels::QuizLevelSpace
