#pragma once

#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"

namespace Engine {
class Image;
}

namespace Sprout {

class Subview;

// What a screen draws: its background, its parts (subviews) in the order in which they get their
// texts and listeners, and its texts again after every language change.
class View : public Engine::Component {
public:
    // Set by the template:
    // The screen sits above a tab bar: the bottom strip of that height stays free.
    bool _hasTabBar = false;
    Engine::Image* _backgroundImage = nullptr;

    std::vector<Subview*> Subviews;

    static constexpr float TabBarHeight = 150;

    // When the view object is made: its texts follow every language change from then on.
    virtual void OnCreated();
    // A concrete view calls the base first, then appends its subviews.
    virtual void AddSubviews();
    virtual void SetDefaultTexts();
    virtual void AddListeners();

    // The colour of every screen's background until the application data gives one.
    static Engine::Color DefaultBackgroundColor();

protected:
    void Awake() override { OnCreated(); }
    void Start() override;
};

} // namespace Sprout
