/*
 * Gives each crossword its title key, then opens the level's state on the same shared data.
 */
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevel.h"

#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelData.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelState.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::CrosswordLevelSpace {

std::shared_ptr<Sprout::LevelData> CrosswordLevel::GetLevelData() const { return Data; }

void CrosswordLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    // The null test must come first, since Games() is called through Data.
    if (Engine::Guard::Refuses(!Data || Data->Games().empty(), "The crossword level has no crossword"))
        return;
    const bool several = Data->Games().size() >= 2;
    // The keys are written into the shared data before Setup receives it. Two games get
    // "<prefix>_game1_title" and "<prefix>_game2_title", a single one "<prefix>_title".
    for (std::size_t i = 0; i < Data->Games().size(); ++i)
        Data->Games()[i].TitleKey = Data->Prefix() + (several ? Engine::Text::Format("_game{0}", {static_cast<int>(i + 1)}) : "") + "_title";
    ShowState<CrosswordLevelState>(stateEventChannel, animation, [this](CrosswordLevelState& state) { state.Setup(Data); });
}

} // namespace Sprout::Levels::CrosswordLevelSpace
