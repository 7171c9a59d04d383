/*
 * Declares the page that stands between the controller's interface and the widgets the template
 * sets. Subscribers reach the page's events through the accessors, and AddListeners connects the
 * widgets to those events.
 */
#pragma once

#include "app/Plugins/Avatar/Scripts/Designer/IDesignerView.h"
#include "app/Scripts/Subview.h"

namespace Sprout {
class SproutButton;
}

namespace Sprout::Avatar {

// The header holds only pointers to the widgets, so declaring their names is enough here.
class AvatarView;
class ChoicesView;
class ColorChoicesView;

// The designer's page: the live drawing, the part's pictures and colours, back and continue.
class DesignerSubview : public Sprout::Subview, public IDesignerView {
public:
    // Set by the template:
    AvatarView* _avatarView = nullptr;
    // Null until the template sets it, so the methods check it before use.
    ColorChoicesView* _colorChoicesView = nullptr;
    ChoicesView* _choicesView = nullptr;
    SproutButton* _continueButton = nullptr;
    SproutButton* _backButton = nullptr;

    // Returned by reference, so that a subscription lands on the very event the page raises; a
    // copy would never be raised.
    Engine::Event<const ZoomedSpriteData&, int>& OnChoiceSeleted() override { return _onChoiceSeleted; }
    Engine::Event<const ColorData&, int>& OnColorSelected() override { return _onColorSelected; }
    Engine::Event<>& OnContinueSelected() override { return _onContinueSelected; }
    Engine::Event<>& OnBackSelected() override { return _onBackSelected; }

    // "continue" and "back", upper-cased.
    void SetDefaultTexts() override;
    // The buttons and both rows report through the four notifications.
    void AddListeners() override;

    // The qualifier is needed: without it the method would call itself without end.
    void Toggle(bool value) override { Subview::Toggle(value); }
    void ToggleBackButton(bool value) override;
    void SetChoices(const std::vector<ZoomedSpriteData>& spritesData) override;
    void SetChoicesViewColor(Engine::Color32 color) override;
    void ToggleColorChoicesView(bool value) override;
    void SetColorChoices(const std::vector<ColorData>& colors) override;
    void SetAvatarChoices(std::shared_ptr<AvatarChoices> avatarChoices) override;
    void ToggleOutline(int index, bool value) override;
    void ToggleOutlines(bool value) override;

private:
    // No press reaches these four events until AddListeners has run.
    Engine::Event<const ZoomedSpriteData&, int> _onChoiceSeleted;
    Engine::Event<const ColorData&, int> _onColorSelected;
    Engine::Event<> _onContinueSelected;
    Engine::Event<> _onBackSelected;
};

} // namespace Sprout::Avatar
