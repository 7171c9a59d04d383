#include "cloud/Database/DatabaseBackend.h"

namespace Cloud {

std::string_view ToString(DependencyStatus status)
{
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}

} // namespace Cloud
