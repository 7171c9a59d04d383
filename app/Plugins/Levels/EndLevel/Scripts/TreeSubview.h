#pragma once

#include <memory>
#include <vector>

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class Sprite;
}

namespace Sprout {
class ImageAnimator;
class SproutButton;
}

namespace Sprout::Levels::EndLevelSpace {

// The End screen's first page: the theme's tree, watered, grows from the picture the previous
// module reached to this module's.
class TreeSubview : public Sprout::Subview {
public:
    // The bare tree, then the tree after each stage of growth, up to the full tree.
    static constexpr int TreeStages = 12;
    static constexpr float FadeDuration = 2;

    // Set by the template:
    Sprout::ImageAnimator* _wateringCanAnimator = nullptr;
    Engine::Image* _treeImage = nullptr;
    Engine::CanvasGroup* _treeCanvasGroup = nullptr;
    Engine::Label* _title = nullptr;
    Sprout::SproutButton* _continueButton = nullptr;
    std::vector<std::shared_ptr<Engine::Sprite>> _treesSprites;

    Engine::Event<> OnContinueSelected;

    // The pictures the tree starts from and grows to; out of range, no picture.
    void SetTreesSprites(int first, int second);
    // Plays the watering and the growth; returns the grown tree at once.
    std::shared_ptr<Engine::Sprite> AnimateTree();
    const std::shared_ptr<Engine::Sprite>& GrownTree() const { return _treeSprite2; }

    void SetDefaultTexts() override;
    void AddListeners() override;

private:
    std::shared_ptr<Engine::Sprite> Stage(int index) const;

    std::shared_ptr<Engine::Sprite> _treeSprite2;
};

} // namespace Sprout::Levels::EndLevelSpace
