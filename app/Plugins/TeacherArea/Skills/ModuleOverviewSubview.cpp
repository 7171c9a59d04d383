/*
 * Builds a scrolling column with a module's name, an explanation panel and a tips panel, and fills
 * it for one module at a time. The tips title is a fixed text set in SetDefaultTexts, while
 * SetModule replaces the other three from the module's name and prefix. Texts written with a
 * placeholder for a child's name go through ForAnyChild first.
 */
#include "app/Plugins/TeacherArea/Skills/ModuleOverviewSubview.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::TeacherArea::Skills {

ModuleOverviewSubview* ModuleOverviewSubview::Build(Engine::Scene& scene, Engine::SceneObject& parent)
{
    Engine::Scene::BuildScope build(scene);
    auto* subview = parent.AddComponent<ModuleOverviewSubview>();
    Engine::SceneObject* scrollView = WidgetTemplates::ScrollView(scene, &parent, 0);
    scrollView->Rect().Stretch();
    // The texts go into the scroll view's "Content" child, which must already carry a vertical
    // layout group, as it is used without a null check.
    Engine::SceneObject* column = scrollView->FindChild("Content");
    auto* layout = column->GetComponent<Engine::VerticalLayoutGroup>();
    layout->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing, 90});
    layout->SetSpacing(UIStyle::BlockSpacing);
    layout->SetChildControl(true, true);
    // Creates a named child and puts a styled label on it; the returned label is what the subview
    // keeps.
    auto line = [&](Engine::SceneObject* parentObject, const char* name, const TextStyle& style) {
        return WidgetTemplates::AddText(*scene.CreateObject(name, parentObject), style);
    };
    subview->_moduleName = line(column, "ModuleName", {.size = UIStyle::PopupTitleSize, .bold = true, .alignment = Engine::Alignment::UpperCenter});
    Engine::SceneObject* explanation = WidgetTemplates::Panel(scene, column, "Explanation");
    subview->_explanationText = line(explanation, "ExplanationText", {});
    Engine::SceneObject* tips = WidgetTemplates::Panel(scene, column, "Tips");
    // The same warm tint as the tips of a student's module overview.
    tips->GetComponent<Engine::Image>()->SetColor(Engine::Color::FromHex("#FFF4D6"));
    subview->_tipsTitle = line(tips, "TipsTitle", {.bold = true});
    subview->_tipsText = line(tips, "TipsText", {});
    return subview;
}

void ModuleOverviewSubview::SetDefaultTexts()
{
    Subview::SetDefaultTexts();
    if (_tipsTitle)
        _tipsTitle->SetText(Localization::GetString("teacher_tips_title"));
}

namespace {
// The module's teacher texts name the child ("{0}") for a student's own overview; here they are
// read before any child played, so they speak of "the child".
std::string ForAnyChild(const std::string& key)
{
    // A text such as "{0} learns to count", with "the child" as the argument, becomes "the child
    // learns to count".
    std::string text = Engine::Text::Format(Localization::GetString(key), {Engine::Text::Arg(Localization::GetString("skills_the_child"))});
    // The inserted words can open the sentence, so a leading 't' becomes 'T'. Only a to z are
    // raised; an accented or other non-ASCII first letter stays as it is, and empty text is never
    // indexed.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}
} // namespace

void ModuleOverviewSubview::SetModule(const ModuleData& moduleData)
{
    // The prefix forms the text keys: a prefix "abc" looks up "abc_teacher_info" and
    // "abc_teacher_tips".
    const std::string& prefix = moduleData.Prefix();
    if (_moduleName)
        _moduleName->SetText(moduleData.GenericName());
    if (_explanationText)
        _explanationText->SetText(ForAnyChild(prefix + "_teacher_info"));
    if (!_tipsText)
        return;
    _tipsText->SetText(ForAnyChild(prefix + "_teacher_tips"));
    // The label's parent is the tips panel, so title and text disappear together when there are no
    // tips. It is set on every call, so that a module with tips brings back a panel hidden by the
    // one before.
    if (Engine::SceneObject* block = _tipsText->Object().Parent())
        block->SetActive(!_tipsText->Text().empty());
}

} // namespace Sprout::TeacherArea::Skills
