#pragma once

#include "app/Scripts/View.h"

namespace Sprout {

class WhoAreYouSubview;

// What the role choice draws: the role choice itself.
class AuthenticationView : public Sprout::View {
public:
    // Set by the template:
    WhoAreYouSubview* _whoAreYouSubview = nullptr;

    void AddSubviews() override;
};

} // namespace Sprout
