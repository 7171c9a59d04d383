#pragma once

#include <memory>

namespace Sprout {
class ContentFields;
class LevelData;
} // namespace Sprout

namespace Sprout::Levels::QuestionnaireLevelSpace {

// Reads a questionnaire: its questions, each with its "OptionCount" (one at least).
class QuestionnaireLevelDataReader {
public:
    static std::shared_ptr<Sprout::LevelData> Read(Sprout::ContentFields& fields);
};

} // namespace Sprout::Levels::QuestionnaireLevelSpace
