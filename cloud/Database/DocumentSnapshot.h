#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cloud/Database/DocumentReference.h"
#include "cloud/Database/Value.h"

namespace Cloud {

// One document as it was read. Copies share the fields, which never change.
class DocumentSnapshot {
public:
    DocumentSnapshot() = default;
    DocumentSnapshot(DocumentReference reference, std::optional<Map> fields)
        : _reference(std::move(reference)), _exists(fields.has_value()),
          _fields(fields ? std::make_shared<Map>(std::move(*fields)) : nullptr)
    {
    }

    const std::string& Id() const { return _reference.Id(); }
    const DocumentReference& Reference() const { return _reference; }
    bool Exists() const { return _exists; }
    // The fields; empty when the document does not exist.
    const Map& Fields() const { return _fields ? *_fields : Empty(); }
    // The fields handed over, for a reader that keeps them: moved out when no copy of the snapshot
    // shares them (the snapshot then reads as having none), copied otherwise.
    Map TakeFields()
    {
        if (!_fields)
            return {};
        Map taken = _fields.use_count() == 1 ? std::move(*_fields) : *_fields;
        _fields.reset();
        return taken;
    }
    // One field, or null when absent.
    const Value* Get(const std::string& field) const
    {
        auto it = Fields().find(field);
        return it == Fields().end() ? nullptr : &it->second;
    }

private:
    static const Map& Empty()
    {
        static const Map empty;
        return empty;
    }

    DocumentReference _reference;
    bool _exists = false;
    // Only TakeFields changes them, and only when no copy shares them.
    std::shared_ptr<Map> _fields;
};

} // namespace Cloud
