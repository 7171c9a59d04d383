#pragma once

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::SortLevelSpace {

class CorrectionSubview;
struct GameData;

// Shows a finished game's cards in the right order; continue goes on.
class CorrectionController {
public:
    explicit CorrectionController(CorrectionSubview* view) : View(view) {}

    CorrectionSubview* View;

    Engine::Event<> OnContinued;

    // Hides the correction until a game asks for it.
    void Initialize();
    void Setup(const GameData& gameData);

private:
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::SortLevelSpace
