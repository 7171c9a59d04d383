#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Core/Subscription.h"

namespace Engine {

// A multicast event. Handlers run synchronously in subscription order. A handler added during a
// raise is not called by that raise; a handler removed during a raise is not called after its
// removal. Raising from inside a handler is allowed.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _list(std::make_shared<List>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler)
    {
        const std::uint64_t id = ++_list->nextId;
        _list->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return Subscription(_list, id);
    }

    void Raise(Args... args) const
    {
        // Hold the list: a handler may destroy the object that owns this event.
        std::shared_ptr<List> list = _list;
        const std::size_t count = list->entries.size();
        ++list->raising;
        for (std::size_t i = 0; i < count && i < list->entries.size(); ++i) {
            auto handler = list->entries[i].handler;
            if (handler && *handler)
                (*handler)(args...);
        }
        if (--list->raising == 0)
            list->Compact();
    }

    bool HasSubscribers() const
    {
        return std::any_of(_list->entries.begin(), _list->entries.end(),
                           [](const Entry& entry) { return entry.handler != nullptr; });
    }
    std::size_t SubscriberCount() const
    {
        return static_cast<std::size_t>(std::count_if(_list->entries.begin(), _list->entries.end(),
                                                      [](const Entry& entry) { return entry.handler != nullptr; }));
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler; // null once removed during a raise
    };
    struct List final : Detail::SubscriptionTarget {
        std::vector<Entry> entries;
        std::uint64_t nextId = 0;
        int raising = 0;

        void Remove(std::uint64_t id) override
        {
            for (auto& entry : entries) {
                if (entry.id == id)
                    entry.handler.reset();
            }
            if (raising == 0)
                Compact();
        }
        void Compact()
        {
            entries.erase(std::remove_if(entries.begin(), entries.end(),
                                         [](const Entry& entry) { return entry.handler == nullptr; }),
                          entries.end());
        }
    };
    std::shared_ptr<List> _list;
};

} // namespace Engine
