#pragma once

#include <string>
#include <vector>

namespace Sprout {

// The teacher guide links: the documents' addresses and the text keys of their captions, matched
// by position.
struct GuideOverviewData {
    std::vector<std::string> ResourceUrl;
    std::vector<std::string> ResourceName;
};

} // namespace Sprout
