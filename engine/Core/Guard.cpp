/*
 * Logs an error when a check fails and hands the flag back for the caller to test. The overloads
 * for an object, a scene or a component build a readable name, then pass it to the who-and-reason
 * overload, which does the logging.
 */
#include "engine/Core/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Core/Component.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SceneObject.h"

namespace Engine {

namespace {

// The type's own name, without its namespaces: "Sprout::StateController" reads "StateController".
std::string TypeName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence the free deleter. If it fails, the raw
    // type name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace

bool Guard::Refuses(bool refused, std::string_view message)
{
    if (refused)
        Log::Error(message);
    return refused;
}

bool Guard::Refuses(bool refused, std::string_view who, std::string_view reason)
{
    if (refused)
        Log::Error(std::string(who) + ": " + std::string(reason));
    return refused;
}

bool Guard::Refuses(bool refused, const SceneObject& object, std::string_view reason)
{
    // The && leaves the name unbuilt when nothing is refused, so a passing guard does no parent
    // walk and no string work.
    return refused && Refuses(true, "'" + NameOf(object) + "'", reason);
}

bool Guard::Refuses(bool refused, const Scene& scene, std::string_view reason)
{
    return refused && Refuses(true, "Scene '" + scene.Name() + "'", reason);
}

bool Guard::Refuses(bool refused, const Component& component, std::string_view reason)
{
    return refused && Refuses(true, NameOf(component), reason);
}

std::string Guard::NameOf(const SceneObject& object)
{
    std::string path = object.Name();
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}

std::string Guard::NameOf(const Component& component)
{
    // typeid on a polymorphic reference gives the dynamic type, so the derived class is named
    // rather than Component.
    return TypeName(typeid(component)) + " on '" + NameOf(component.Object()) + "'";
}

} // namespace Engine
