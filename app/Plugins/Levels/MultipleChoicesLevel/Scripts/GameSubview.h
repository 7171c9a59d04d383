#pragma once

#include <memory>
#include <string>

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Image;
class Scene;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Sprout {
class SproutButton;
class SproutVideoPlayer;
namespace Utilities {
class ScrollViewUtilities;
}
} // namespace Sprout

namespace Sprout::Levels::MultipleChoicesLevelSpace {

class ChoiceWrapper;

// The question on show: its picture or looping video, its answer rows in a scrolling list, and the
// continue button.
class GameSubview : public Sprout::Subview {
public:
    // Set by the template:
    Sprout::Utilities::ScrollViewUtilities* _scrollViewUtilities = nullptr;
    Engine::SceneObject* _picturePanel = nullptr;
    Engine::Image* _image = nullptr;
    Sprout::SproutVideoPlayer* _videoPlayer = nullptr;
    Engine::SceneObject* _choicesContainer = nullptr;
    Engine::Template _choiceTemplate;
    Sprout::SproutButton* _continueButton = nullptr;
    std::shared_ptr<Engine::Sprite> _correctionSprite;

    Engine::Event<> OnContinueSelected;

    // Builds the subview, wired, under the screen's root.
    static GameSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);
    // One answer row.
    static Engine::Template ChoiceTemplate();

    void SetDefaultTexts() override;
    void AddListeners() override;

    // The picture panel on, the video off; no picture hides the panel.
    void SetImage(std::shared_ptr<Engine::Sprite> picture);
    // The picture off, the video on, looping from that path.
    void SetVideo(const std::string& path);
    // Destroys every row, the last first.
    void Clear();
    // A new row at the end of the list.
    ChoiceWrapper* CreateChoice();
    void ContinueButtonState(bool value);
};

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
