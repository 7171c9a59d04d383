/*
 * Adds the sign-in and sign-up halves to the view's subviews, sign-in first, leaving out one the
 * template has not set.
 */
#include "app/Plugins/Onboarding/Sign/Scripts/SignView.h"

#include "app/Plugins/Onboarding/Sign/Scripts/SignInSubview.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignUpSubview.h"

namespace Sprout {

void SignView::AddSubviews()
{
    View::AddSubviews();
    if (_signInSubview)
        Subviews.push_back(_signInSubview);
    if (_signUpSubview)
        Subviews.push_back(_signUpSubview);
}

} // namespace Sprout
