/*
 * Adds the role choice, when there is one, after the base class has added its own.
 */
#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationView.h"

#include "app/Plugins/Onboarding/Authentication/Scripts/WhoAreYouSubview.h"

namespace Sprout {

void AuthenticationView::AddSubviews()
{
    View::AddSubviews();
    if (_whoAreYouSubview)
        Subviews.push_back(_whoAreYouSubview);
}

} // namespace Sprout
