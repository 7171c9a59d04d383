#pragma once

#include "engine/Core/Component.h"

namespace Engine {

// Controls a whole subtree: its opacity (multiplied into every graphic below), whether its
// controls react (interactable) and whether the pointer can hit anything in it (blocks raycasts).
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    // A group that ignores its parent groups starts afresh: their alpha and flags stop above it.
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    // The combined state of the groups that govern an object.
    static float EffectiveAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);

protected:
    bool GovernsDescendants() const override { return true; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Engine
