#pragma once

#include <string>
#include <string_view>

namespace Engine {

class Component;
class Scene;
class SceneObject;

// The one way a call refuses to act (a null target, a cyclic parent, a state that is not there, a
// component whose authored fields were left unset): it logs an error naming the object and the
// reason, and the caller returns at once. A guard is one line:
//
//     if (Guard::Refuses(!_stateEventChannel, *this, "no state channel"))
//         return;
//
// Where the error line is a fixed text of the application ("State is null"), it is passed alone and
// logged as it stands. A call that has nothing to do (setting a flag to the value it already has)
// is not a refusal and stays silent.
class Guard {
public:
    // When refused, logs the message as it stands. Returns refused.
    [[nodiscard]] static bool Refuses(bool refused, std::string_view message);
    // When refused, logs "<who>: <reason>" as an error. Returns refused.
    [[nodiscard]] static bool Refuses(bool refused, std::string_view who, std::string_view reason);
    // The same, naming the object by its path from its root ("Canvas/Panel/Title").
    [[nodiscard]] static bool Refuses(bool refused, const SceneObject& object, std::string_view reason);
    // The same, naming the scene ("Scene 'Persistent'").
    [[nodiscard]] static bool Refuses(bool refused, const Scene& scene, std::string_view reason);
    // The same, naming the component's type and its object's path ("Button on 'Canvas/Ok'").
    [[nodiscard]] static bool Refuses(bool refused, const Component& component, std::string_view reason);

    static std::string NameOf(const SceneObject& object);
    static std::string NameOf(const Component& component);
};

} // namespace Engine
