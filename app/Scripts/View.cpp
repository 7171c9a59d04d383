#include "app/Scripts/View.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Scripts/Subview.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Image.h"

namespace Sprout {

void View::OnCreated()
{
    // Tied to the view's life: a view destroyed with its screen stops following the language.
    Listen(Localization::OnLanguageChanged, [this](int) { SetDefaultTexts(); });
}

void View::AddSubviews() { Subviews.clear(); }

void View::SetDefaultTexts()
{
    for (Subview* subview : Subviews)
        subview->SetDefaultTexts();
}

void View::AddListeners()
{
    for (Subview* subview : Subviews)
        subview->AddListeners();
}

Engine::Color View::DefaultBackgroundColor() { return UIStyle::Background(); }

void View::Start()
{
    if (_hasTabBar) {
        // Only the vertical edges move: the screen may be sliding in sideways right now.
        Rect().SetOffsetMin({Rect().OffsetMin().x, TabBarHeight});
        Rect().SetOffsetMax({Rect().OffsetMax().x, 0});
    }
    if (_backgroundImage)
        _backgroundImage->SetColor(DefaultBackgroundColor());
}

} // namespace Sprout
