#pragma once

#include "app/Scripts/View.h"

namespace Sprout {

class SignInSubview;
class SignUpSubview;

// What the sign screen draws: its sign-in and sign-up halves, one shown at a time.
class SignView : public Sprout::View {
public:
    // Set by the template:
    SignInSubview* _signInSubview = nullptr;
    SignUpSubview* _signUpSubview = nullptr;

    void AddSubviews() override;
};

} // namespace Sprout
