#pragma once

#include <string>

namespace Cloud {

// The rule for one segment of a document path (a collection or document id).
class PathSegment {
public:
    // Why the segment cannot be used under the parent path; empty when it can.
    static std::string Check(const std::string& segment, const std::string& parentPath);
};

} // namespace Cloud
