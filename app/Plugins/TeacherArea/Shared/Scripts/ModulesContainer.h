#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/TeacherArea/Shared/Scripts/ModuleWrapper.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Button;
}

namespace Sprout {

class Module;

// One row of module chips on the teacher screens. It shows a student's progress, the catalogue
// with the theme's teacher documents, or the modules whose answers can be read.
class ModulesContainer : public Engine::Component {
public:
    // Set by the template:
    // The parent of the chips, which lays them out side by side.
    Engine::SceneObject* _rectTransform = nullptr;
    Engine::Template _moduleWrapperTemplate;
    Engine::Button* _button = nullptr;

    // Raised by a click on the row itself, between its chips.
    Engine::Event<> OnSelected;
    Engine::Event<std::shared_ptr<Module>> OnModuleSelected;
    // A document chip chosen, with the document's address.
    Engine::Event<std::string> OnPdfSelected;

    // What the catalogue's rows show of a theme.
    enum class CatalogueChips { Modules, Documents };

    // The row in the house look, its chips the house chips, with their text or without.
    static Engine::Template Template(TeacherArea::ChipText chipText = TeacherArea::ChipText::Shown);

    // Destroys every chip, the last first.
    void ClearModules();
    // Progress: one chip per module, done outranking in progress outranking not done.
    void SetModules(const std::vector<std::shared_ptr<Module>>& modules, float width, TeacherArea::ChipText text);
    // Progress: the chip of that module painted again from its state; false when the row shows
    // no progress chip for it.
    bool RepaintModule(const Module& module);
    // Catalogue: the theme's documents (document view) or its modules, never both.
    void SetModules(const std::vector<std::shared_ptr<Module>>& modules, float width, TeacherArea::ChipText text,
                    CatalogueChips chips, const std::vector<std::string>& PdfUrl, const std::vector<std::string>& PdfName);
    // Answers: the modules with a multiple-choice or quiz level can be chosen and show the done
    // colour.
    void SetModulesForResponses(const std::vector<std::shared_ptr<Module>>& modules, float width);

    // The chips on show, in order.
    std::vector<TeacherArea::ModuleWrapper*> Chips() const;

protected:
    void Awake() override;

private:
    struct ProgressChip {
        std::weak_ptr<const Module> module;
        Engine::Handle<TeacherArea::ModuleWrapper> chip;
    };

    static void PaintProgress(TeacherArea::ModuleWrapper& chip, const Module& module);
    TeacherArea::ModuleWrapper* AddChip(float width, const std::string& text);
    // A chip whose click reports the module.
    TeacherArea::ModuleWrapper* AddModuleChip(const std::shared_ptr<Module>& module, float width, const std::string& text);

    std::vector<ProgressChip> _progressChips;
};

} // namespace Sprout
