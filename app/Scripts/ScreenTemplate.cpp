#include "app/Scripts/ScreenTemplate.h"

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
    title->Rect().SetSizeDelta({-2 * UIStyle::SideMargin, 200});
    auto* label = title->AddComponent<Engine::Label>();
    label->SetText(name);
    label->SetFontSize(UIStyle::ScreenTitleSize);
    label->SetBold(true);
    label->SetAlignment(Engine::Alignment::MiddleCenter);
    label->SetColor(UIStyle::SecondaryText());
    label->SetRaycastTarget(false);
}

} // namespace Sprout
