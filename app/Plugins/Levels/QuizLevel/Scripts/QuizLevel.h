#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/LevelWithNavigationTitle.h"

namespace Sprout::Levels::QuizLevelSpace {

class QuizLevelData;

// Free-text questions; the answers are kept in the module document, where the teacher reads them.
class QuizLevel : public Sprout::LevelWithNavigationTitle {
public:
    std::shared_ptr<QuizLevelData> Data;
    // One per question, as typed; empty until the level is finished or read back.
    std::vector<std::string> Answers;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;
    void Reset() override;
    void UpdateCloudData(const Sprout::DatabaseConverter& converter) override;
    std::shared_ptr<Sprout::LevelData> GetLevelData() const override;
    void OnQuestionsAnswered(const std::vector<std::string>& answers);

    // "level" + the level's number + "_answers".
    std::string AnswersField() const;
    // The localised title of the question at that index (from 0): its own key when custom, else
    // "_question", numbered when the level has several; empty for a question without a title.
    std::string QuestionTitle(std::size_t index) const;

private:
    void OnCompleted(Sprout::StateEventChannel& stateEventChannel, int points);
};

} // namespace Sprout::Levels::QuizLevelSpace
