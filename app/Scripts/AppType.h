#pragma once

namespace Sprout {

// The edition of the application: which programmes, content packages and videos it carries.
enum class AppType {
    School = 0,
    Teen = 1,
};

} // namespace Sprout
