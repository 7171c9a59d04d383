/*
 * Gives pages a captioned continue button at the foot and lays their contents out above it. A
 * click raises the event the concrete page supplies, so this base needs no knowledge of what
 * follows.
 */
#include "app/Plugins/UI/Scripts/ContinuePage.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Scripts/UIStyle.h"

namespace Sprout {

void ContinuePage::SetDefaultTexts()
{
    Subview::SetDefaultTexts();
    if (_continueButton)
        _continueButton->SetText(Localization::GetStringToUpper("continue"));
}

void ContinuePage::AddListeners()
{
    Subview::AddListeners();
    // ContinueEvent is virtual and is asked at the click, not when the listener is added.
    if (_continueButton)
        _continueButton->AddListener([this] { ContinueEvent().Raise(); });
}

void ContinuePage::PlaceContents(Engine::SceneObject& contents, float top, float gap, float side)
{
    Engine::RectTransform& rect = contents.Rect();
    rect.Stretch();
    // The lower edge clears the button: 90 plus the button's height plus the gap.
    rect.SetOffsetMin({side, ButtonBottom + UIStyle::ButtonHeight + gap});
    // Offsets from the top right corner are negative inwards: side 40 and top 200 give {-40,
    // -200}.
    rect.SetOffsetMax({-side, -top});
}

void ContinuePage::AddContinueButton(Engine::Scene& scene) { _continueButton = WidgetTemplates::ContinueButton(scene, &Object(), ButtonBottom); }

void ContinuePage::ClearChildren(Engine::SceneObject* container)
{
    if (container)
        Utilities::UtilitiesClass::DestroyChildren(*container);
}

} // namespace Sprout
