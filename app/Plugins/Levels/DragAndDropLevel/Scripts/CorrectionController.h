#pragma once

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

class CorrectionSubview;
struct GameData;

// Lists a finished game's questions with their right answers; continue goes on.
class CorrectionController {
public:
    explicit CorrectionController(CorrectionSubview* view) : View(view) {}

    CorrectionSubview* View;

    Engine::Event<> OnContinued;

    // Hides the correction until a game asks for it.
    void Initialize();
    void Setup(const GameData& game);
    void Continue();
    void Hide();

private:
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::DragAndDropLevelSpace
