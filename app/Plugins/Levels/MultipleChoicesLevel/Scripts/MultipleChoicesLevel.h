#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/Level.h"

namespace Sprout::Levels::MultipleChoicesLevelSpace {

class MultipleChoicesLevelData;

// Questions answered by ticking rows, one question at a time under a picture or a looping video.
// The ticked rows of every question are saved in the module document, where the teacher reads them.
class MultipleChoicesLevel : public Sprout::Level {
public:
    std::shared_ptr<MultipleChoicesLevelData> Data;
    // One per question: the indexes of the ticked rows, ascending, joined by "," ("" for none).
    // Read back from the module document only; playing the level does not change it.
    std::vector<std::string> Answers;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;
    void UpdateCloudData(const Sprout::DatabaseConverter& converter) override;
    std::shared_ptr<Sprout::LevelData> GetLevelData() const override;

    // The module document's field of the answers: "level" + the level's number.
    std::string AnswersField() const;

private:
    // Fills each question's picture, keys and row texts, and fetches its video.
    void SetupQuestions();
    void OnItemLoaded();
    void ShowScreen();
    void SaveAnswers() const;

    Sprout::StateEventChannel* _stateEventChannel = nullptr;
    Sprout::Animation _animation = Sprout::Animation::Classic;
    int _videosToLoad = 0;
    int _videosLoaded = 0;
    bool _loaded = false;
    // The loading popup is on show while the videos come.
    bool _waitsForVideos = false;
};

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
