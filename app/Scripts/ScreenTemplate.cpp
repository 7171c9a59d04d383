/*
 * Builds the common parts of a screen as objects under its root: the full-size background, a title
 * showing the screen's name, areas that start below the navigation bar, still pictures and blocks
 * hung from the top edge. The background, title and bar are private pieces that the header's
 * screen templates assemble; the rest serve code that fills in a screen's contents.
 */
#include "app/Scripts/ScreenTemplate.h"

#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"

namespace Sprout {

Engine::Image* ScreenTemplate::Background(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* background = scene.CreateObject("Background", &root);
    background->Rect().Stretch();
    auto* image = background->AddComponent<Engine::Image>();
    image->SetColor(View::DefaultBackgroundColor());
    return image;
}

void ScreenTemplate::Title(Engine::Scene& scene, Engine::SceneObject& root, const std::string& name)
{
    Engine::SceneObject* title = scene.CreateObject("ScreenName", &root);
    title->Rect().SetAnchors({0, 0.5f}, {1, 0.5f});
    // The anchors span the root's width, so x is a difference from it: a margin of 40 makes the
    // title 80 narrower than the root. The height of 200 is absolute, as both anchors share one y.
    title->Rect().SetSizeDelta({-2 * UIStyle::SideMargin, 200});
    WidgetTemplates::AddText(*title,
                             {.size = UIStyle::ScreenTitleSize, .bold = true, .color = UIStyle::SecondaryText(),
                              .alignment = Engine::Alignment::MiddleCenter},
                             name);
}

Engine::SceneObject& ScreenTemplate::BelowNavigationBar(Engine::Scene& scene, Engine::SceneObject& root, const char* name)
{
    Engine::SceneObject* object = scene.CreateObject(name, &root);
    object->Rect().Stretch();
    // On a stretched rectangle this is an inset: a bar height of 100 lowers the top edge by 100
    // and leaves the other three on the root's edges.
    object->Rect().SetOffsetMax({0, -UIStyle::NavigationBarHeight});
    return *object;
}

Engine::Image* ScreenTemplate::Picture(Engine::SceneObject& object)
{
    auto* image = object.AddComponent<Engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

Engine::SceneObject* ScreenTemplate::PageUnderNavigationBar(Engine::Scene& scene, Engine::SceneObject& root, const char* name)
{
    Engine::SceneObject* page = scene.CreateObject(name, &root);
    page->Rect().Stretch();
    page->Rect().SetOffsetMax({0, -UIStyle::NavigationBarHeight});
    return page;
}

Engine::SceneObject* ScreenTemplate::PlaceAtTop(Engine::Scene& scene, Engine::SceneObject* parent, const char* name,
                                                Engine::Vector2 size, float top)
{
    Engine::SceneObject* object = scene.CreateObject(name, parent);
    object->Rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    object->Rect().SetPivot({0.5f, 1});
    object->Rect().SetSizeDelta(size);
    // Up is positive, so a distance of 50 is stored as -50. With the pivot on the top edge it is
    // measured to the object's top, whatever its height.
    object->Rect().SetAnchoredPosition({0, -top});
    return object;
}

NavigationBarNamespace::NavigationBar* ScreenTemplate::NavigationBar(Engine::Scene& scene, Engine::SceneObject& root)
{
    return NavigationBarNamespace::NavigationBar::Build(scene, &root);
}

} // namespace Sprout
