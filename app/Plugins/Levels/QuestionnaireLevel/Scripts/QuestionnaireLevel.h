#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/Level.h"
#include "engine/Core/Handle.h"

namespace Sprout::Levels::QuestionnaireLevelSpace {

class QuestionnaireLevelData;
class QuestionnaireLevelState;

// Questions answered with one option each, all on one page. The chosen options are saved in the
// module document, read back with it, and shown chosen when the level opens again.
class QuestionnaireLevel : public Sprout::Level {
public:
    std::shared_ptr<QuestionnaireLevelData> Data;
    // Per question, the option chosen when the level was last finished or read back; -1 for none.
    std::vector<int> selectedOptionList;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;
    void UpdateCloudData(const Sprout::DatabaseConverter& converter) override;
    std::shared_ptr<Sprout::LevelData> GetLevelData() const override;

    // The module document's field of the answers: "level" + the level's number.
    std::string AnswersField() const;

private:
    // A stored answer as an option of that question (from 0); -1, with a warning, for whatever is
    // not the number of one of its options.
    int ReadAnswer(const std::string& stored, std::size_t question) const;
    void SaveToDatabase();

    Engine::Handle<QuestionnaireLevelState> _levelState;
};

} // namespace Sprout::Levels::QuestionnaireLevelSpace
