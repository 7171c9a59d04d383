#pragma once

#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"
#include "engine/Core/Handle.h"

namespace Sprout {

// Opens a scroll area: the rows that follow go inside it, until a scroll end.
class PopupScrollStartBlock : public PopupBaseBlock {
public:
    static inline Engine::Template Template;

    // The scroll area's height at most; it shows whole rows only, and is as high as its rows
    // when they all fit.
    float Height = 0;

    void CreateBlock(Engine::SceneObject& parent) override;

    // Where the next rows go while a scroll area is open; null when none is.
    static Engine::SceneObject* OpenScrollContent() { return _openScrollContent.Get(); }
    // Gives the open area the height of its whole rows, then closes it.
    static void EndScrollArea();
    static void CloseScrollArea() { _openScrollContent.Reset(); }

private:
    static inline Engine::Handle<Engine::SceneObject> _openScrollContent;
    static inline float _openHeight = 0;
};

} // namespace Sprout
