/*
 * Makes the level and the track template from one set of data. Without a track the template is
 * empty.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelData.h"

#include "app/Plugins/Levels/TrainLevel/Scripts/TrainGame.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevel.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainTrack.h"

namespace Sprout::Levels::TrainLevelSpace {

Engine::Template TrainLevelData::Game() const
{
    if (!_game)
        return {};
    return {"TrainGame", [track = _game](Engine::Scene& scene, Engine::SceneObject* parent) { return TrainGame::Build(scene, parent, *track); }};
}

std::shared_ptr<Sprout::Level> TrainLevelData::GetLevel()
{
    auto level = std::make_shared<TrainLevel>();
    // The level shares ownership of this data, so the data must itself be held by a shared_ptr
    // when GetLevel is called.
    level->Data = std::static_pointer_cast<TrainLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::TrainLevelSpace
