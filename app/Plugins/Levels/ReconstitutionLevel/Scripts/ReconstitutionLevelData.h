#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/LevelData.h"
#include "engine/Assets/AssetReference.h"

namespace Sprout::Levels::ReconstitutionLevelSpace {

// Faces to put together: for each question a head, on which the child drops one mouth, one pair
// of eyes and one pair of eyebrows taken from their panels; the question names the right ones.
class ReconstitutionLevelData : public Sprout::LevelData {
public:
    // Which pictures of the lists make the face of one question, by their positions.
    struct QuestionInfo {
        int _headId = 0;
        int _mouthId = 0;
        int _eyeId = 0;
        int _eyebrowId = 0;

        int HeadId() const { return _headId; }
        int MouthId() const { return _mouthId; }
        int EyeId() const { return _eyeId; }
        int EyebrowId() const { return _eyebrowId; }
    };

    // Pictures of content packages; each list holds at least one, and every id of a question
    // names one of its list.
    std::vector<Engine::AssetReference> _headList;
    std::vector<Engine::AssetReference> _mouthList;
    std::vector<Engine::AssetReference> _eyebrowList;
    std::vector<Engine::AssetReference> _eyeList;
    // At least one question.
    std::vector<QuestionInfo> _questionList;

    const std::vector<Engine::AssetReference>& HeadList() const { return _headList; }
    const std::vector<Engine::AssetReference>& MouthList() const { return _mouthList; }
    const std::vector<Engine::AssetReference>& EyebrowList() const { return _eyebrowList; }
    const std::vector<Engine::AssetReference>& EyeList() const { return _eyeList; }
    const std::vector<QuestionInfo>& QuestionList() const { return _questionList; }
    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::ReconstitutionLevelSpace
