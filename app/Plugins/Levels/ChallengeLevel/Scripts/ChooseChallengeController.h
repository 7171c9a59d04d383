#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/ChallengeLevel/Scripts/RewardData.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout {
class SproutButton;
}

namespace Sprout::Levels::ChallengeLevelSpace {

class Cell;
class ChallengeLevelData;
class GameSubview;

// The grid of challenges: a card to add one's own, the child's own challenges (each with a
// delete button), then the level's; a tap chooses a card. The grid is built again at the end of
// the frame after every show, addition and deletion.
class ChooseChallengeController : public Engine::Component {
public:
    // Set by the template:
    Engine::SceneObject* _content = nullptr;
    Engine::Template _cell;
    Engine::Template _addButtonTemplate;
    Sprout::SproutButton* _btnContinue = nullptr;

    Engine::Event<> OnContinue;

    static ChooseChallengeController* Build(Engine::Scene& scene, GameSubview& subview);

    void Setup(std::shared_ptr<ChallengeLevelData> data);
    void CreateRewardCards();
    // The card at that grid position becomes the chosen one.
    void Select(int position);
    void OpenAddPopup();
    // Adds the child's text, trimmed and cut to the longest a challenge may be; a blank one adds
    // nothing.
    void AddChallenge(const std::string& text);
    void OpenDeletePopup(int position);
    void DeleteChallenge(int position);

    // Read by tests: the cards in grid order, and the add card.
    const std::vector<Cell*>& Cells() const { return _challengeCellList; }
    Cell* AddCard() const { return _addCard; }

protected:
    void Awake() override;

private:
    // Queues a rebuild at the end of the frame (never inside the tap that asked for it).
    void RebuildLater();

    std::shared_ptr<ChallengeLevelData> _data;
    std::vector<Sprout::RewardData> _rewardList;
    std::vector<Cell*> _challengeCellList;
    Cell* _addCard = nullptr;
    std::string _newChallangeName;
    // Counts the builds: a picture that comes for an earlier build is dropped.
    int _builds = 0;
};

} // namespace Sprout::Levels::ChallengeLevelSpace
