#pragma once

#include <memory>
#include <string>

#include "app/Plugins/Levels/LevelWithNavigationTitle.h"

namespace Sprout::Levels::YNLevelSpace {

class YNLevelData;

// Closed questions answered Yes or No. A No can skip the module's next level or show the No
// popup; every answer is saved in the module document when the level completes.
class YNLevel : public Sprout::LevelWithNavigationTitle {
public:
    std::shared_ptr<YNLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;
    std::shared_ptr<Sprout::LevelData> GetLevelData() const override;

    // The module document's field of the answers: "level" + the level's number.
    std::string AnswersField() const;

private:
    // Fills each question's texts, and its picture when the level has one for all.
    void ConfigureQuestions();
    void ShowScreen();
    void OnAnswerSelected(bool answer);
    void SaveAnswers() const;

    Sprout::StateEventChannel* _stateEventChannel = nullptr;
    Sprout::Animation _animation = Sprout::Animation::Classic;
    int _videosToLoad = 0;
    int _videosLoaded = 0;
};

} // namespace Sprout::Levels::YNLevelSpace
