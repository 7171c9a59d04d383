/*
 * Shows or hides the part by switching its whole scene object.
 */
#include "app/Scripts/Subview.h"

#include "engine/Core/SceneObject.h"

namespace Sprout {

void Subview::Toggle(bool value) { Object().SetActive(value); }

} // namespace Sprout
