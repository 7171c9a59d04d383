/*
 * Runs a switch of the track: taps step through its branches, and an entering picture is sent
 * along the branch set at that moment. One selected index drives both the route and the background
 * picture, so they change together. The interception picture is separate tap feedback and has no
 * say in the route.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/CloudNode.h"

#include "app/Plugins/Levels/TrainLevel/Scripts/MovingItem.h"
#include "engine/Core/Guard.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::TrainLevelSpace {

void CloudNode::Start()
{
    if (_interceptionImage)
        _initialAlpha = _interceptionImage->GetColor().a;
    if (_button)
        Listen(_button->OnClick, [this] { OnCloudTapped(); });
    // The switch shows its way from the first moment, not from the first tap.
    ShowSelectedBranch();
}

void CloudNode::OnCloudTapped()
{
    if (_pathNodes.empty())
        return;
    // Wraps around: with three branches the taps give 1, 2, 0, 1.
    _nodeIndexSelected = (_nodeIndexSelected + 1) % static_cast<int>(_pathNodes.size());
    ShowSelectedBranch();
    if (!_interceptionImage)
        return;
    if (_changeSpriteWhenTapped) {
        const std::shared_ptr<Engine::Sprite> shown = _interceptionImage->GetSprite();
        // A picture that is neither of the two stays as it is.
        if (shown == _sprite1)
            _interceptionImage->SetSprite(_sprite2);
        else if (shown == _sprite2)
            _interceptionImage->SetSprite(_sprite1);
    } else if (_initialAlpha != 1) {
        Engine::Color color = _interceptionImage->GetColor();
        // With a first alpha of 0.4, taps give 1, 0.4, 1.
        color.a = color.a == 1 ? _initialAlpha : 1;
        _interceptionImage->SetColor(color);
    }
}

void CloudNode::ShowSelectedBranch()
{
    if (_backgroundImage && _nodeIndexSelected < static_cast<int>(_sprites.size()))
        _backgroundImage->SetSprite(_sprites[static_cast<std::size_t>(_nodeIndexSelected)]);
}

void CloudNode::OnItemEntered(MovingItem& item)
{
    if (Engine::Guard::Refuses(_pathNodes.empty() || !_pathNodes[static_cast<std::size_t>(_nodeIndexSelected)], *this, "no branch"))
        return;
    // Read once on entry, so a later tap doesn't turn a picture that has already left.
    const PathNode& next = *_pathNodes[static_cast<std::size_t>(_nodeIndexSelected)];
    MoveTo(item.Object(), next, SwitchSlowness * CalculateTimeToMove(next.Position()));
}

} // namespace Sprout::Levels::TrainLevelSpace
