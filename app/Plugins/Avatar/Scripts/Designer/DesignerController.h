#pragma once

#include <memory>
#include <string>

#include "app/Scripts/SubviewController.h"
#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Avatar {

class AvatarChoices;
class ChildAvatar;
class ChoiceData;
class IDesignerView;
struct ColorData;
struct ZoomedSpriteData;

// Walks a child through the twelve parts of their avatar, one step each (0 skin ... 11 glasses),
// storing every picture and colour they pick in their choices at once. Steps whose part the
// definition lacks are passed over both ways.
class DesignerController : public Sprout::SubviewController {
public:
    static constexpr int StepCount = 12;

    IDesignerView* View = nullptr;
    // The child's own choices, edited in place.
    std::shared_ptr<Avatar::AvatarChoices> AvatarChoices;
    // The definition whose parts are offered.
    std::shared_ptr<const Avatar::ChildAvatar> ChildAvatar;
    // Whether the child had an avatar when the screen was shown.
    bool IsAvatarCreated = false;

    // A new screen title, by key.
    Engine::Event<const std::string&> OnNavigationTitleRequested;
    Engine::Event<> OnCloseRequested;

    // Listens to the page and shows it.
    void Initialize() override;
    // Starts at the first step with the drawing bound to the choices.
    void Setup();
    int Progression() const { return _progression; }

    void OnContinueSelected();
    void OnBackSelected();
    void OnChoiceSelected(const ZoomedSpriteData& spriteData, int index);
    void OnColorSelected(const ColorData& colorData, int index);

private:
    // The step's part; null when the definition lacks it.
    std::shared_ptr<const ChoiceData> PartAt(int step) const;
    // No step before this one has a part: back leaves the designer from here.
    bool IsFirstStep(int step) const;
    // Shows the current step, or passes it when its part is missing.
    void SetChoice();

    int _progression = 0;
    Engine::Subscription _choiceSelected;
    Engine::Subscription _colorSelected;
    Engine::Subscription _continueSelected;
    Engine::Subscription _backSelected;
};

} // namespace Sprout::Avatar
