#pragma once

#include <string>
#include <vector>

#include "cloud/Database/Database.h"

namespace Testing {

// The document of that client at "collection/id/collection/id..."; not valid for a path with an
// odd number of segments.
inline Cloud::DocumentReference DocumentAt(const Cloud::Database& database, const std::string& path)
{
    std::vector<std::string> segments;
    for (std::size_t start = 0, slash = 0; slash != std::string::npos; start = slash + 1) {
        slash = path.find('/', start);
        segments.push_back(path.substr(start, slash == std::string::npos ? slash : slash - start));
    }
    if (segments.size() < 2 || segments.size() % 2 != 0)
        return {};
    Cloud::DocumentReference document = database.Collection(segments[0]).Document(segments[1]);
    for (std::size_t i = 2; i + 1 < segments.size(); i += 2)
        document = document.Collection(segments[i]).Document(segments[i + 1]);
    return document;
}

} // namespace Testing
