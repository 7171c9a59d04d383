#pragma once

namespace Sprout {

// The logic of one subview, made by the screen that owns it.
class SubviewController {
public:
    virtual ~SubviewController() = default;
    virtual void Initialize() {}
    virtual void Reset() {}
};

} // namespace Sprout
