#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Event.h"

namespace Sprout::Avatar {

class AvatarChoices;
struct ColorData;
struct ZoomedSpriteData;

// The designer's page as its controller drives it.
class IDesignerView {
public:
    virtual ~IDesignerView() = default;

    // A choice button was pressed: its picture's record and its place in the row.
    virtual Engine::Event<const ZoomedSpriteData&, int>& OnChoiceSeleted() = 0;
    // A swatch was pressed: its colour's record and its place in the row.
    virtual Engine::Event<const ColorData&, int>& OnColorSelected() = 0;
    virtual Engine::Event<>& OnContinueSelected() = 0;
    virtual Engine::Event<>& OnBackSelected() = 0;

    virtual void Toggle(bool value) = 0;
    virtual void ToggleBackButton(bool value) = 0;
    virtual void SetChoices(const std::vector<ZoomedSpriteData>& spritesData) = 0;
    virtual void SetChoicesViewColor(Engine::Color32 color) = 0;
    virtual void ToggleColorChoicesView(bool value) = 0;
    virtual void SetColorChoices(const std::vector<ColorData>& colors) = 0;
    virtual void SetAvatarChoices(std::shared_ptr<AvatarChoices> avatarChoices) = 0;
    virtual void ToggleOutline(int index, bool value) = 0;
    virtual void ToggleOutlines(bool value) = 0;
};

} // namespace Sprout::Avatar
