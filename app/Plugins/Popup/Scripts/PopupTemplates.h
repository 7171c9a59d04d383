#pragma once

#include "engine/Core/Template.h"

namespace Engine {
class Scene;
class SceneObject;
}

namespace Sprout {

class PopupController;
class PopupEventChannel;

// The authored popup: the popup canvas over everything under the canvas (a touch blocker, the
// dimmed panel and the loading spinner), its controller, and the row templates of every block
// kind handed out by a PopupBlockTemplatesSetter. One friendly family: a white card with rounded
// corners over a dimmed screen, large text, wide buttons.
class PopupTemplates {
public:
    // The student entry's row is the teacher area's name cell, whose template the caller gives.
    static PopupController* Build(Engine::Scene& scene, Engine::SceneObject* canvas, PopupEventChannel& channel,
                                  Engine::Template studentEntryTemplate);
};

} // namespace Sprout
