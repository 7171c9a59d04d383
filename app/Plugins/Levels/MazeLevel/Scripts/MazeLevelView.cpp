/*
 * Builds the maze screen's view and keeps its background picture from being tinted. SetBackground
 * and Start both set the background's colour, so a picture stays white whichever of them runs
 * last.
 */
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelView.h"

#include "app/Plugins/Levels/MazeLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelState.h"
#include "app/Scripts/ScreenTemplate.h"
#include "engine/Assets/Sprite.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::MazeLevelSpace {

Engine::Template MazeLevelView::Template(Sprout::EventChannels* channels)
{
    // The callback builds the board under the screen's root and stores it in the view, where the
    // state and AddSubviews look for it.
    return ScreenTemplate::MakeWith<MazeLevelState, MazeLevelView>(
        "MazeLevelState", false, channels,
        [](Engine::Scene& scene, Engine::SceneObject& root, MazeLevelView& view) { view._gameSubview = GameSubview::Build(scene, root); });
}

void MazeLevelView::AddSubviews()
{
    View::AddSubviews();
    Subviews.push_back(_gameSubview);
}

void MazeLevelView::SetBackground(std::shared_ptr<Engine::Sprite> picture)
{
    if (!_backgroundImage)
        return;
    // The colour is chosen first, because the move below leaves the pointer empty.
    _backgroundImage->SetColor(picture ? Engine::Color::White() : DefaultBackgroundColor());
    _backgroundImage->SetSprite(std::move(picture));
}

void MazeLevelView::Start()
{
    // The base gives the background the screens' colour, which would tint the picture.
    View::Start();
    // Without a picture the base's colour stays.
    if (_backgroundImage && _backgroundImage->GetSprite())
        _backgroundImage->SetColor(Engine::Color::White());
}

} // namespace Sprout::Levels::MazeLevelSpace
