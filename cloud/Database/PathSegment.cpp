/*
 * Answers with an empty string when a segment may be used, or else with a readable sentence naming
 * the reason and the parent.
 */
#include "cloud/Database/PathSegment.h"

#include "cloud/Database/ValueCodec.h"

namespace Cloud {

std::string PathSegment::Check(const std::string& segment, const std::string& parentPath)
{
    const std::string where = parentPath.empty() ? std::string("at the top level") : "under \"" + parentPath + "\"";
    if (segment.empty())
        return "A path segment may not be empty (" + where + ")";
    if (!ValueCodec::IsUtf8(segment))
        return "A path segment " + where + " is not valid UTF-8";
    // Tested after the encoding, because this message quotes the segment itself.
    if (segment.find('/') != std::string::npos)
        return "The path segment \"" + segment + "\" (" + where + ") may not contain '/'";
    return {};
}

} // namespace Cloud
