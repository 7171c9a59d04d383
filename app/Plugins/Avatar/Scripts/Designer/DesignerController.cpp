/*
 * Drives the designer page with a step counter, _progression, and writes each pick straight into
 * the shared choices. Initialize connects the page's four events to the handlers here, and Setup
 * resets the counter and shows the first step. Continue and back move the counter and then call
 * SetChoice, which fills the page for the step or moves on when the step has no part.
 */
#include "app/Plugins/Avatar/Scripts/Designer/DesignerController.h"

#include <vector>

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"
#include "app/Plugins/Avatar/Scripts/Data/ChildAvatar.h"
#include "app/Plugins/Avatar/Scripts/Data/ChoiceData.h"
#include "app/Plugins/Avatar/Scripts/Designer/IDesignerView.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Sprout::Avatar {

namespace {

constexpr Engine::Color32 White{};
constexpr Engine::Color32 Transparent{0, 0, 0, 0};

} // namespace

void DesignerController::Initialize()
{
    SubviewController::Initialize();
    if (Engine::Guard::Refuses(!View, "The avatar designer has no page to drive"))
        return;
    _choiceSelected = View->OnChoiceSeleted().Subscribe([this](const ZoomedSpriteData& record, int index) { OnChoiceSelected(record, index); });
    _colorSelected = View->OnColorSelected().Subscribe([this](const ColorData& record, int index) { OnColorSelected(record, index); });
    _continueSelected = View->OnContinueSelected().Subscribe([this] { OnContinueSelected(); });
    _backSelected = View->OnBackSelected().Subscribe([this] { OnBackSelected(); });
    View->Toggle(true);
}

void DesignerController::Setup()
{
    if (Engine::Guard::Refuses(!View || !AvatarChoices, "The avatar designer has no page or no choices to edit"))
        return;
    // This is logged but does not stop the setup: PartAt then gives null at every step, so
    // SetChoice runs through all twelve and ends by asking to close.
    if (!ChildAvatar)
        Engine::Log::Error("The avatar designer has no avatar definition: it has no part to offer");
    _progression = 0;
    View->SetAvatarChoices(AvatarChoices);
    SetChoice();
}

std::shared_ptr<const ChoiceData> DesignerController::PartAt(int step) const
{
    // The range is checked before the cast, which would turn -1 into a huge index.
    if (!ChildAvatar || step < 0 || step >= StepCount)
        return nullptr;
    return ChildAvatar->ChoicesData()[static_cast<std::size_t>(step)];
}

bool DesignerController::IsFirstStep(int step) const
{
    // Step 0 runs no pass and counts as first. If parts 0 and 1 are missing, steps 0, 1 and 2 all
    // count as first.
    for (int earlier = 0; earlier < step; ++earlier) {
        if (PartAt(earlier))
            return false;
    }
    return true;
}

void DesignerController::SetChoice()
{
    const std::shared_ptr<const ChoiceData> part = PartAt(_progression);
    // SetChoice and OnContinueSelected call each other over missing parts; this ends because the
    // counter rises each time and the last step closes instead.
    if (!part)
        return OnContinueSelected();
    View->SetChoices(part->SpritesData);
    if (!part->SpritesData.empty()) {
        int outlined = AvatarChoices->GetChoiceIndex(_progression);
        // With 8 pictures, 8 or -2 is logged and replaced by 0, while -1 passes without a warning
        // and is outlined as 0 below. Only the outline falls back; the stored choice is not
        // changed.
        if (outlined >= static_cast<int>(part->SpritesData.size()) || outlined < -1) {
            Engine::Log::Warning("The avatar's choice " + std::to_string(outlined) + " at step " + std::to_string(_progression) +
                                 " is not among the part's " + std::to_string(part->SpritesData.size()) +
                                 " pictures; the first is outlined");
            outlined = 0;
        }
        View->ToggleOutline(outlined < 0 ? 0 : outlined, true);
    }
    if (!part->Colors.empty()) {
        // The row is switched on before it is filled: Toggle stops a fade-in under way, so the
        // other order would cancel the one the fill has just started.
        View->ToggleColorChoicesView(true);
        View->SetColorChoices(part->Colors);
        Engine::Color32 color = part->GetColor(*AvatarChoices);
        // A part drawn in a colour of nothing still shows its buttons in its first colour.
        if (color == Transparent)
            color = part->Colors.front().Color;
        View->SetChoicesViewColor(color);
    } else {
        View->ToggleColorChoicesView(false);
        View->SetChoicesViewColor(White);
    }
    // Keys count from 1: step 0 asks for avatar_designer_title_1 and step 11 for
    // avatar_designer_title_12.
    OnNavigationTitleRequested.Raise(Engine::Text::Format("avatar_designer_title_{0}", {std::to_string(_progression + 1)}));
}

void DesignerController::OnContinueSelected()
{
    if (_progression >= StepCount - 1)
        return OnCloseRequested.Raise();
    // Back appears on leaving the first step that has a part. If part 0 is missing, that is on
    // leaving step 1.
    if (PartAt(_progression) && IsFirstStep(_progression))
        View->ToggleBackButton(true);
    ++_progression;
    SetChoice();
}

void DesignerController::OnBackSelected()
{
    // Back never goes before the first step that has a part, whatever parts are missing.
    if (IsFirstStep(_progression))
        return OnCloseRequested.Raise();
    int previous = _progression - 1;
    // This ends before -1 because the check above has shown that some earlier step has a part.
    // From step 4 with parts 2 and 3 missing, it stops at 1.
    while (!PartAt(previous))
        --previous;
    // A child making their first avatar leaves only by going through to the end.
    if (IsFirstStep(previous) && !IsAvatarCreated)
        View->ToggleBackButton(false);
    _progression = previous;
    SetChoice();
}

void DesignerController::OnChoiceSelected(const ZoomedSpriteData& spriteData, int index)
{
    const std::shared_ptr<const ChoiceData> part = PartAt(_progression);
    if (!part)
        return;
    // Clearing all outlines first leaves just the new pick outlined.
    View->ToggleOutlines(false);
    View->ToggleOutline(index, true);
    // With this flag set, picking a picture changes neither the swatches nor the colour.
    if (!part->AreColorsForAnotherPart) {
        if (!spriteData.CanBeTinted) {
            View->ToggleColorChoicesView(false);
            part->UpdateColor(*AvatarChoices, -1);
        } else if (part->Colors.empty()) {
            Engine::Log::Warning("A tinted picture of step " + std::to_string(_progression) +
                                 " has no colours to offer; the swatches stay hidden");
        } else {
            // An earlier picture without tint may have hidden the row.
            View->ToggleColorChoicesView(true);
        }
    }
    part->UpdateChoice(*AvatarChoices, index);
}

void DesignerController::OnColorSelected(const ColorData&, int index)
{
    const std::shared_ptr<const ChoiceData> part = PartAt(_progression);
    if (!part)
        return;
    // The record is not used, so the index alone picks the colour and must fit the current part:
    // with 6 colours, 0 to 5.
    if (index < 0 || index >= static_cast<int>(part->Colors.size())) {
        Engine::Log::Warning("The colour " + std::to_string(index) + " chosen at step " + std::to_string(_progression) +
                             " is not among the part's " + std::to_string(part->Colors.size()) + " colours; it is ignored");
        return;
    }
    part->UpdateColor(*AvatarChoices, index);
    // The colour is read back after the update, so the pictures show what the choices now hold.
    View->SetChoicesViewColor(part->GetColor(*AvatarChoices));
}

} // namespace Sprout::Avatar
