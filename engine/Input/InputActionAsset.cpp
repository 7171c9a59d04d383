/*
 * Builds action maps from a JSON description and looks maps and actions up by name. FromJson
 * parses the text and hands each entry of "maps" to ReadMap, which adds a map's actions before its
 * bindings, because a binding refers to its action by name. Text that does not parse, or whose
 * root is not an object, gives null; an unsupported entry inside a map is logged and reading goes
 * on. Each map sits behind its own unique pointer, so references handed out stay valid while more
 * maps are added.
 */
#include "engine/Input/InputActionAsset.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "engine/Core/Log.h"

namespace Engine {

namespace {

// A missing key and a value that is not a string both give an empty string, so callers cannot tell
// absent from empty.
std::string Text(const QJsonObject& object, const char* key) { return object.value(key).toString().toStdString(); }

bool HasSetting(const QJsonObject& object, const char* key) { return !object.value(key).toString().isEmpty(); }

// Missing or non-array "actions" and "bindings" read as empty lists, so such a map is still added,
// without them.
void ReadMap(InputActionAsset& asset, const QJsonObject& description)
{
    InputActionMap& map = asset.AddActionMap(Text(description, "name"), Text(description, "id"));
    for (const QJsonValue& value : description.value("actions").toArray()) {
        const QJsonObject action = value.toObject();
        const std::string name = Text(action, "name");
        const std::string type = Text(action, "type");
        InputAction::Type kind = InputAction::Type::Value;
        // This comparison is exact, unlike name lookups: "button" is warned about and read as a
        // value.
        if (type == "Button") {
            kind = InputAction::Type::Button;
        } else if (type != "Value") {
            Log::Warning("Input action " + name + " has the type \"" + type +
                         "\", which is not supported; it is read as a value");
        }
        if (HasSetting(action, "interactions") || HasSetting(action, "processors"))
            Log::Warning("Input action " + name + ": interactions and processors are not supported and are left out");
        map.AddAction(name, kind, Text(action, "id"), Text(action, "expectedControlType"),
                      action.value("initialStateCheck").toBool(false));
    }
    for (const QJsonValue& value : description.value("bindings").toArray()) {
        const QJsonObject binding = value.toObject();
        const std::string path = Text(binding, "path");
        const std::string actionName = Text(binding, "action");
        // The parts are tested as well as the composite itself; otherwise a part that names an
        // action would be bound as a plain control.
        if (binding.value("isComposite").toBool(false) || binding.value("isPartOfComposite").toBool(false)) {
            Log::Warning("The composite binding " + path + " of input action " + actionName +
                         " is not supported and is left out");
            continue;
        }
        // The lookup ignores letter case, so a binding for "fire" reaches the action "Fire".
        InputAction* action = map.FindAction(actionName);
        if (!action) {
            Log::Warning("The binding " + path + " is for the input action \"" + actionName + "\", which map " +
                         map.Name() + " does not have; it is left out");
            continue;
        }
        if (HasSetting(binding, "interactions") || HasSetting(binding, "processors"))
            Log::Warning("The binding " + path + ": interactions and processors are not supported and are left out");
        action->AddBinding(path, Text(binding, "id"));
    }
}

} // namespace

InputActionAsset::InputActionAsset(std::string name) : _name(std::move(name)) {}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json)
{
    QJsonParseError error;
    // The length is passed explicitly because a string_view need not end in a zero byte.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(json.data(), static_cast<qsizetype>(json.size())), &error);
    if (error.error != QJsonParseError::NoError) {
        Log::Error("The input action description cannot be read: " + error.errorString().toStdString() + " at " +
                   std::to_string(error.offset));
        return nullptr;
    }
    if (!document.isObject()) {
        Log::Error("The input action description is not a JSON object");
        return nullptr;
    }
    const QJsonObject root = document.object();
    auto asset = std::make_unique<InputActionAsset>(Text(root, "name"));
    for (const QJsonValue& map : root.value("maps").toArray())
        ReadMap(*asset, map.toObject());
    return asset;
}

InputActionMap& InputActionAsset::AddActionMap(std::string name, std::string id)
{
    _maps.push_back(std::make_unique<InputActionMap>(std::move(name), std::move(id)));
    return *_maps.back();
}

// Maps are tried in the order they were added, so of two with the same name the first is found.
InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const
{
    for (const auto& map : _maps) {
        if (InputActionMap::SameName(map->Name(), name))
            return map.get();
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrPath) const
{
    // The split is at the first slash: "Player/Move/Up" looks for the action "Move/Up" in the map
    // "Player". A name with a slash is therefore never searched across all maps.
    if (const std::size_t slash = nameOrPath.find('/'); slash != std::string_view::npos) {
        const InputActionMap* map = FindActionMap(nameOrPath.substr(0, slash));
        return map ? map->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
    }
    // When several maps have an action of this name, the map added first wins; the path form
    // reaches the others.
    for (const auto& map : _maps) {
        if (InputAction* action = map->FindAction(nameOrPath))
            return action;
    }
    return nullptr;
}

void InputActionAsset::Enable()
{
    for (const auto& map : _maps)
        map->Enable();
}

void InputActionAsset::Disable()
{
    for (const auto& map : _maps)
        map->Disable();
}

} // namespace Engine
