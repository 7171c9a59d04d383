/*
 * Fills a row with chips in one of three ways and turns a click on a chip into an event that
 * carries its module or document address. Each way first empties the row through ClearModules,
 * then makes its chips with AddChip, or with AddModuleChip where a click should report a module,
 * and colours them. Progress chips are also recorded in _progressChips, so that RepaintModule can
 * later recolour one without rebuilding the row.
 */
#include "app/Plugins/TeacherArea/Shared/Scripts/ModulesContainer.h"

#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelData.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelData.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardView.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModuleWrapper.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout {

using TeacherArea::ChipText;
using TeacherArea::ModuleWrapper;

void ModulesContainer::Awake()
{
    if (Engine::Guard::Refuses(!_button, *this, "no button"))
        return;
    Listen(_button->OnClick, [this] { OnSelected.Raise(); });
}

// Reads the chips from the scene on each call instead of from _progressChips, so it finds
// catalogue and answer chips too. Inactive children are passed over. The pointers must not be kept
// across a ClearModules, which destroys the chips.
std::vector<ModuleWrapper*> ModulesContainer::Chips() const
{
    std::vector<ModuleWrapper*> chips;
    if (!_rectTransform)
        return chips;
    for (Engine::SceneObject* child : _rectTransform->Children()) {
        if (child->ActiveSelf())
            if (auto* chip = child->GetComponent<ModuleWrapper>())
                chips.push_back(chip);
    }
    return chips;
}

void ModulesContainer::ClearModules()
{
    // The records go together with the chips they describe. A row refilled with catalogue or
    // answer chips therefore has none, and RepaintModule returns false for it.
    _progressChips.clear();
    if (_rectTransform)
        Utilities::UtilitiesClass::DestroyChildren(*_rectTransform);
}

// Returns null when the parent, the template or the wrapper on the new object is missing, so
// callers test the result. The chip comes back without a colour or a click listener of this row;
// both are the caller's part.
ModuleWrapper* ModulesContainer::AddChip(float width, const std::string& text)
{
    if (Engine::Guard::Refuses(!_rectTransform || !_moduleWrapperTemplate, *this, "no chip parent or chip template"))
        return nullptr;
    auto* chip = GetScene().Instantiate(_moduleWrapperTemplate, _rectTransform)->GetComponent<ModuleWrapper>();
    if (Engine::Guard::Refuses(!chip, *this, "the chip template makes no chip"))
        return nullptr;
    chip->SetWidth(width);
    chip->SetText(text);
    return chip;
}

ModuleWrapper* ModulesContainer::AddModuleChip(const std::shared_ptr<Module>& module, float width, const std::string& text)
{
    ModuleWrapper* chip = AddChip(width, text);
    // The listener holds the module weakly, so a chip on show does not keep it alive. Once the
    // module is gone, a click on its chip raises nothing.
    if (chip)
        chip->Listen(chip->OnSelected, [this, weak = std::weak_ptr<Module>(module)] {
            if (std::shared_ptr<Module> chosen = weak.lock())
                OnModuleSelected.Raise(chosen);
        });
    return chip;
}

// The list must hold no null entries, as each module is dereferenced unchecked. The first chip
// that can't be made ends the filling, since the parent and template are the same for the rest.
void ModulesContainer::SetModules(const std::vector<std::shared_ptr<Module>>& modules, float width, ChipText text)
{
    ClearModules();
    for (const std::shared_ptr<Module>& module : modules) {
        ModuleWrapper* chip = AddModuleChip(module, width, text == ChipText::Hidden ? std::string() : module->Name());
        if (!chip)
            return;
        PaintProgress(*chip, *module);
        _progressChips.push_back({module, chip});
    }
}

void ModulesContainer::PaintProgress(ModuleWrapper& chip, const Module& module)
{
    // A module done once and started again still counts as done.
    if (module.IsCompleted())
        chip.SetColorAsDone();
    else if (module.IsInProgress)
        chip.SetColorAsInProgress();
    else
        chip.SetColorAsNotDone();
}

bool ModulesContainer::RepaintModule(const Module& module)
{
    for (const ProgressChip& shown : _progressChips) {
        // Modules are matched by address, not by name or content, so a copy of a shown module
        // finds no chip. An expired entry locks to null and can't match.
        if (shown.module.lock().get() != &module)
            continue;
        ModuleWrapper* chip = shown.chip.Get();
        if (!chip)
            return false;
        PaintProgress(*chip, module);
        return true;
    }
    return false;
}

void ModulesContainer::SetModules(const std::vector<std::shared_ptr<Module>>& modules, float width, ChipText text,
                                  CatalogueChips chips, const std::vector<std::string>& PdfUrl,
                                  const std::vector<std::string>& PdfName)
{
    ClearModules();
    // Document rows take nothing from the modules or from the text setting: the addresses and
    // names alone decide the chips.
    if (chips == CatalogueChips::Documents) {
        for (std::size_t i = 0; i < PdfUrl.size(); ++i) {
            const std::string& address = PdfUrl[i];
            if (address.empty())
                continue;
            // PdfName is matched to PdfUrl by index and may be shorter. With addresses {"a", "",
            // "c"} and names {"One"}, the first chip reads "One", the empty address gets no chip,
            // and the third reads "c" because index 2 is past the names.
            const bool named = i < PdfName.size() && !PdfName[i].empty();
            ModuleWrapper* chip = AddChip(width, named ? PdfName[i] : address);
            if (!chip)
                return;
            chip->SetColorAsNotDone();
            // The capture copies the string, although address is a reference, so the chip does not
            // depend on the caller's list after this call.
            chip->Listen(chip->OnSelected, [this, address] { OnPdfSelected.Raise(address); });
        }
        return;
    }
    for (const std::shared_ptr<Module>& module : modules) {
        // The catalogue takes its text from the module's data, where the progress row uses Name().
        // A module without data still gets a chip that can be chosen, only with empty text.
        ModuleWrapper* chip =
            AddModuleChip(module, width, text == ChipText::Hidden || !module->Data ? std::string() : module->Data->GenericName());
        if (!chip)
            return;
        chip->SetColorAsNotDone();
    }
}

void ModulesContainer::SetModulesForResponses(const std::vector<std::shared_ptr<Module>>& modules, float width)
{
    ClearModules();
    for (const std::shared_ptr<Module>& module : modules) {
        const std::string name = module->Data ? module->Data->GenericName() : std::string();
        // Only the levels whose answers the teacher reads make a module worth opening.
        if (module->Data && (module->Data->HasLevel<Levels::MultipleChoicesLevelSpace::MultipleChoicesLevelData>()
                             || module->Data->HasLevel<Levels::QuizLevelSpace::QuizLevelData>())) {
            // The done colour here marks answers that can be opened; the module's completion is
            // not looked at.
            if (ModuleWrapper* chip = AddModuleChip(module, width, name))
                chip->SetColorAsDone();
            continue;
        }
        // Made with AddChip, so no listener ties it to OnModuleSelected: the chip is shown, but
        // clicking it chooses no module.
        if (ModuleWrapper* chip = AddChip(width, name))
            chip->SetColorAsNotDone();
    }
}

Engine::Template ModulesContainer::Template(ChipText chipText)
{
    return {"ModulesContainer", [chipText](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("ModulesContainer", parent);
                object->Rect().SetSizeDelta({0, ModuleWrapper::Height});
                // The row's own touch area, behind and between the chips; it draws nothing.
                auto* background = object->AddComponent<Engine::Image>();
                background->SetColor(Engine::Color::Clear());
                auto* button = object->AddComponent<Engine::Button>();
                button->SetTargetGraphic(background);
                auto* element = object->AddComponent<Engine::LayoutElement>();
                element->SetMinHeight(ModuleWrapper::Height);
                element->SetPreferredHeight(ModuleWrapper::Height);
                auto* row = object->AddComponent<Engine::HorizontalLayoutGroup>();
                row->SetSpacing(DashboardView::MODULE_SPACING);
                row->SetChildAlignment(Engine::Alignment::MiddleLeft);
                // The row sizes its chips from their layout elements and, without forced
                // expansion, leaves spare width empty. Three chips of width 100 take 300 plus two
                // spacings.
                row->SetChildControl(true, true);
                row->SetChildForceExpand(false, false);
                auto* container = object->AddComponent<ModulesContainer>();
                container->_rectTransform = object;
                // Whether the chips have labels is settled here. In a row built with Hidden,
                // asking SetModules for Shown brings no names, because SetText finds no label.
                container->_moduleWrapperTemplate = ModuleWrapper::Template(chipText);
                container->_button = button;
                return object;
            }};
}

} // namespace Sprout
