#pragma once

#include <optional>

#include "app/Scripts/View.h"
#include "engine/Core/Color.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::StudentArea {

class ToolsOverviewSubview;

// What the tools screen draws: the cards of the student's tools under the navigation bar.
class ToolsView : public Sprout::View {
public:
    // Set by the template:
    ToolsOverviewSubview* _toolsOverviewSubview = nullptr;

    static Engine::Template Template(EventChannels* channels);

    void AddSubviews() override;
    // Paints the background now and keeps the colour over the view's own first start.
    void SetBackgroundColor(const Engine::Color& color);

protected:
    void Start() override;

private:
    std::optional<Engine::Color> _backgroundColor;
};

} // namespace Sprout::StudentArea
