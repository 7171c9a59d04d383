#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "app/Scripts/StateSource.h"
#include "engine/Core/Template.h"

namespace Engine {
class Scene;
}

namespace Sprout {

class EventChannels;
class State;

// One template per concrete screen type, looked up by exact type in a fixed order.
class StateTemplates : public StateSource {
public:
    struct Entry {
        std::string field;
        std::string typeName;
        std::type_index type;
        Engine::Template screenTemplate;
    };

    // The application's table: every screen type, in lookup order.
    explicit StateTemplates(EventChannels* channels);
    // Any other table (a test's own screens).
    explicit StateTemplates(std::vector<Entry> entries) : _channels(nullptr), _entries(std::move(entries)) {}

    State* GetState(std::type_index type, Engine::Scene& scene) const override;
    // Reports every template left empty, naming its field; false when any is.
    bool Validate() const;
    const std::vector<Entry>& Entries() const { return _entries; }
    // The screen type of that name ("HomeState"), if one has a template.
    std::optional<std::type_index> TypeByName(const std::string& typeName) const;

private:
    template <class TState, class TView>
    void Add(const char* field, const char* typeName, bool hasTabBar);
    // A screen with a builder of its own.
    template <class TState>
    void Add(const char* field, const char* typeName, Engine::Template screenTemplate);

    EventChannels* _channels;
    std::vector<Entry> _entries;
};

} // namespace Sprout
