/*
 * Assembles the tools screen, with the tools list below the navigation bar, and colours its
 * background. The colour may arrive before Start has run, so it is applied at once and also
 * remembered.
 */
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsView.h"

#include "app/Plugins/StudentArea/Tools/Scripts/ToolsOverviewSubview.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsState.h"
#include "app/Scripts/ScreenTemplate.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"

namespace Sprout::StudentArea {

Engine::Template ToolsView::Template(EventChannels* channels)
{
    return ScreenTemplate::MakeWith<ToolsState, ToolsView>(
        "ToolsState", true, channels, [](Engine::Scene& scene, Engine::SceneObject& root, ToolsView& view) {
            view._toolsOverviewSubview = ToolsOverviewSubview::Build(scene, ScreenTemplate::BelowNavigationBar(scene, root, "ToolsOverviewSubview"));
        });
}

void ToolsView::AddSubviews()
{
    View::AddSubviews();
    if (_toolsOverviewSubview)
        Subviews.push_back(_toolsOverviewSubview);
}

void ToolsView::SetBackgroundColor(const Engine::Color& color)
{
    _backgroundColor = color;
    if (_backgroundImage)
        _backgroundImage->SetColor(color);
}

void ToolsView::Start()
{
    View::Start();
    // Comes after the base Start, so a colour set earlier wins over what the base may have
    // painted. If none was set, the background is left alone.
    if (_backgroundColor && _backgroundImage)
        _backgroundImage->SetColor(*_backgroundColor);
}

} // namespace Sprout::StudentArea
