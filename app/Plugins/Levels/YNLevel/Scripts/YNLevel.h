#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/LevelWithNavigationTitle.h"

namespace Sprout::Levels::YNLevelSpace {

class YNLevelData;

// Closed questions answered Yes or No. A No can skip the module's next level or show the No
// popup; every answer is saved in the module document when the level completes.
class YNLevel : public Sprout::LevelWithNavigationTitle {
public:
    std::shared_ptr<YNLevelData> Data;
    // One per question, as stored: "1" for Yes, "0" for No, "-1" unanswered; empty until the
    // level is finished or read back. The teacher's overview reads them.
    std::vector<std::string> Answers;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;
    void UpdateCloudData(const Sprout::DatabaseConverter& converter) override;
    std::shared_ptr<Sprout::LevelData> GetLevelData() const override;

    // The module document's field of the answers: "level" + the level's number.
    std::string AnswersField() const;
    // The text key of the question at that index (from 0): "_question", numbered when the level
    // has several.
    std::string QuestionKey(std::size_t index) const;

private:
    // Fills each question's texts, and its picture when the level has one for all.
    void ConfigureQuestions();
    void ShowScreen();
    void OnAnswerSelected(bool answer);
    void SaveAnswers();

    Sprout::StateEventChannel* _stateEventChannel = nullptr;
    Sprout::Animation _animation = Sprout::Animation::Classic;
    int _videosToLoad = 0;
    int _videosLoaded = 0;
};

} // namespace Sprout::Levels::YNLevelSpace
