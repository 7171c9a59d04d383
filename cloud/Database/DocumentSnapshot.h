#pragma once

#include <optional>
#include <string>

#include "cloud/Database/DocumentReference.h"
#include "cloud/Database/Value.h"

namespace Cloud {

// One document as it was read.
class DocumentSnapshot {
public:
    DocumentSnapshot() = default;
    DocumentSnapshot(DocumentReference reference, std::optional<Map> fields)
        : _reference(std::move(reference)), _exists(fields.has_value()), _fields(fields ? std::move(*fields) : Map())
    {
    }

    const std::string& Id() const { return _reference.Id(); }
    const DocumentReference& Reference() const { return _reference; }
    bool Exists() const { return _exists; }
    // The fields; empty when the document does not exist.
    const Map& Fields() const { return _fields; }
    // One field, or null when absent.
    const Value* Get(const std::string& field) const
    {
        auto it = _fields.find(field);
        return it == _fields.end() ? nullptr : &it->second;
    }

private:
    DocumentReference _reference;
    bool _exists = false;
    Map _fields;
};

} // namespace Cloud
