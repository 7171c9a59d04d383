#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Image;
class Label;
class SceneObject;
}

namespace Sprout {
class EventChannels;
class SproutButton;
}

namespace Sprout::Utilities {
class ScrollViewUtilities;
}

namespace Sprout::Levels::PreviewLevelSpace {

// What the information page draws, in a scrolling column: the picture, the description, the white
// panel with its own title, picture and description, then the continue button.
class PreviewLevelView : public Sprout::View {
public:
    // Set by the template:
    Sprout::Utilities::ScrollViewUtilities* _scrollViewUtilities = nullptr;
    Engine::SceneObject* _imageParent = nullptr;
    Engine::Image* _image = nullptr;
    Engine::Label* _description = nullptr;
    Engine::SceneObject* _whitePanel = nullptr;
    Engine::Label* _whitePanelTitle = nullptr;
    Engine::Image* _whitePanelImage = nullptr;
    Engine::Label* _whitePanelDescription = nullptr;
    Sprout::SproutButton* _continueButton = nullptr;

    Engine::Event<> OnContinueSelected;

    static Engine::Template Template(Sprout::EventChannels* channels);

    void SetDefaultTexts() override;

protected:
    void Awake() override;
};

} // namespace Sprout::Levels::PreviewLevelSpace
