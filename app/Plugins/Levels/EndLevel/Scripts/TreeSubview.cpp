/*
 * Shows the starting tree, then fades it out, swaps in the grown one and fades that in.
 * SetTreesSprites has to come before AnimateTree, because it stores the grown picture that the
 * animation shows and returns.
 */
#include "app/Plugins/Levels/EndLevel/Scripts/TreeSubview.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/ImageAnimator.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "engine/Assets/Sprite.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::EndLevelSpace {

std::shared_ptr<Engine::Sprite> TreeSubview::Stage(int index) const
{
    // Also covers the -1 that TreeController passes when it has no stages.
    if (index < 0 || index >= static_cast<int>(_treesSprites.size()))
        return nullptr;
    return _treesSprites[static_cast<std::size_t>(index)];
}

void TreeSubview::SetTreesSprites(int first, int second)
{
    _treeSprite2 = Stage(second);
    if (_treeImage)
        _treeImage->SetSprite(Stage(first));
    if (_treeCanvasGroup)
        _treeCanvasGroup->SetAlpha(1);
}

std::shared_ptr<Engine::Sprite> TreeSubview::AnimateTree()
{
    if (_wateringCanAnimator)
        _wateringCanAnimator->ResetOnceSprites();
    // The second fade starts from the first one's completion, so the picture changes while the
    // tree is invisible, and the whole lasts twice FadeDuration. Without a canvas group neither
    // fade runs and the starting picture stays.
    if (_treeCanvasGroup) {
        Engine::Tweens::Value(1, 0, FadeDuration, [this](float alpha) { _treeCanvasGroup->SetAlpha(alpha); })
            ->SetOwner(this)
            .OnComplete([this] {
                // _treeSprite2 is read at the swap, not when the animation starts.
                if (_treeImage)
                    _treeImage->SetSprite(_treeSprite2);
                Engine::Tweens::Value(0, 1, FadeDuration, [this](float alpha) { _treeCanvasGroup->SetAlpha(alpha); })
                    ->SetOwner(this);
            });
    }
    return _treeSprite2;
}

void TreeSubview::SetDefaultTexts()
{
    if (_title)
        _title->SetText(Sprout::Localization::GetStringToUpper("tree_growing_title"));
    if (_continueButton)
        _continueButton->SetText(Sprout::Localization::GetStringToUpper("continue"));
}

void TreeSubview::AddListeners()
{
    if (_continueButton)
        _continueButton->AddListener([this] { OnContinueSelected.Raise(); });
}

} // namespace Sprout::Levels::EndLevelSpace
