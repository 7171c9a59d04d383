#pragma once

#include <memory>

#include "app/Plugins/Popup/Scripts/PopupRequestor.h"

namespace Sprout {

// The way in to popups: every call of Popup() is a new builder.
class A {
public:
    static std::shared_ptr<PopupRequestor> Popup() { return std::make_shared<PopupRequestor>(PopupRequestor::Key{}); }
};

} // namespace Sprout
