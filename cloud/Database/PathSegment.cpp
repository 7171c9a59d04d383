#include "cloud/Database/PathSegment.h"

namespace Cloud {

std::string PathSegment::Check(const std::string& segment, const std::string& parentPath)
{
    const std::string where = parentPath.empty() ? std::string("at the top level") : "under \"" + parentPath + "\"";
    if (segment.empty())
        return "A path segment may not be empty (" + where + ")";
    if (segment.find('/') != std::string::npos)
        return "The path segment \"" + segment + "\" (" + where + ") may not contain '/'";
    return {};
}

} // namespace Cloud
