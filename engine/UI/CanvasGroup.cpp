/*
 * Holds opacity and input flags for a subtree and works out their combined effect on an object.
 * Nothing is pushed down to descendants: the static queries walk from the object to the root
 * through ForGroups whenever they are asked. The setters skip unchanged values, then request a
 * redraw or tell the scene that inherited state changed.
 */
#include "engine/UI/CanvasGroup.h"

#include <algorithm>

#include "engine/Core/Redraw.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SceneObject.h"

namespace Engine {

void CanvasGroup::SetAlpha(float alpha)
{
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (_alpha == alpha)
        return;
    _alpha = alpha;
    Redraw::Request();
}

void CanvasGroup::SetInteractable(bool value)
{
    if (_interactable == value)
        return;
    _interactable = value;
    GetScene().InheritanceChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool value)
{
    if (_blocksRaycasts == value)
        return;
    _blocksRaycasts = value;
    GetScene().InheritanceChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool value)
{
    if (_ignoreParentGroups == value)
        return;
    _ignoreParentGroups = value;
    // This flag bears on both the inherited flags and the opacity, so it needs both notices.
    GetScene().InheritanceChanged();
    Redraw::Request();
}

namespace {
// Walks the enabled groups from the object upwards until one ignores its parents.
template <class Visit>
void ForGroups(const SceneObject& object, Visit visit)
{
    for (const SceneObject* current = &object; current; current = current->Parent()) {
        bool stop = false;
        // Straight over the components: this runs for every control at every state change.
        for (const auto& component : current->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            // A disabled group counts for nothing, its ignore flag included.
            if (!group || !group->Enabled())
                continue;
            visit(*group);
            // The walk stops only after the whole object is visited, so other groups beside the
            // ignoring one still count.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop)
            return;
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object)
{
    float alpha = 1;
    // Opacities multiply: 0.5 inside 0.5 gives 0.25, and no group at all gives 1.
    ForGroups(object, [&](const CanvasGroup& group) { alpha *= group.Alpha(); });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    bool allowed = true;
    ForGroups(object, [&](const CanvasGroup& group) { allowed = allowed && group.Interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object)
{
    bool allowed = true;
    ForGroups(object, [&](const CanvasGroup& group) { allowed = allowed && group.BlocksRaycasts(); });
    return allowed;
}

} // namespace Engine
