#pragma once

#include <memory>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Template.h"

namespace Sprout {

// One row of a popup. A block remembers what its row shows and, each time the panel is built,
// makes the row from its template under the panel's content and wires the caller's callbacks.
class PopupBaseBlock : public std::enable_shared_from_this<PopupBaseBlock> {
public:
    PopupBaseBlock() = default;
    virtual ~PopupBaseBlock() = default;
    PopupBaseBlock(const PopupBaseBlock&) = delete;
    PopupBaseBlock& operator=(const PopupBaseBlock&) = delete;

    // Raised with a duration in seconds by the blocks that close their popup themselves.
    Engine::Event<float> OnRequestFadeOut;

    virtual void CreateBlock(Engine::SceneObject& parent) = 0;
    // Releases what the block holds besides its row; only the popup's own dismissal calls it.
    virtual void Dispose() {}

protected:
    void RequestFadeOut(float time) { OnRequestFadeOut.Raise(time); }

    // The component T of a new row made from the template, or null (logged) when the template
    // is missing or makes no T.
    template <class T>
    static T* CreateFromTemplate(const Engine::Template& objectTemplate, Engine::SceneObject& parent, const char* blockName)
    {
        if (!objectTemplate) {
            LogMissing(blockName, "has no template");
            return nullptr;
        }
        Engine::SceneObject* object = parent.GetScene().Instantiate(objectTemplate, &parent);
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component)
            LogMissing(blockName, "cannot make its row from its template");
        return component;
    }

private:
    static void LogMissing(const char* blockName, const char* problem);
};

} // namespace Sprout
