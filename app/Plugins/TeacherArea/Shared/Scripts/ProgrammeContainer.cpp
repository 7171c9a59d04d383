/*
 * Shows a programme as two parallel columns, theme headers on the left and a chip row for each on
 * the right, in a frame that scrolls sideways. Each filling method clears both columns, adds one
 * row and one header per theme it shows, fills the row, and finally calls FitBody to set the
 * frame's height. Clicks travel from a chip to its ModulesContainer and from there, through the
 * listeners set here, to this block's own events. Nothing links a header to its row except their
 * equal position in the two columns, so both must be added or skipped together.
 */
#include "app/Plugins/TeacherArea/Shared/Scripts/ProgrammeContainer.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModuleWrapper.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModulesContainer.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ThemeWrapper.h"
#include "app/Plugins/UI/Scripts/ScrollRectExtension.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/Mask.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::TeacherArea {

namespace {

// Both columns and FitBody use this one value; if they differed, headers would drift from their
// rows or the frame would miss the rows' height.
constexpr float RowSpacing = UIStyle::BlockSpacing / 2;

// Collects the T of each active direct child, in child order. Children without a T are left out,
// and a null parent gives an empty list.
template <class T>
std::vector<T*> ComponentsOfChildren(const Engine::SceneObject* parent)
{
    std::vector<T*> found;
    if (!parent)
        return found;
    for (Engine::SceneObject* child : parent->Children()) {
        if (child->ActiveSelf())
            if (auto* component = child->GetComponent<T>())
                found.push_back(component);
    }
    return found;
}

} // namespace

std::vector<ThemeWrapper*> ProgrammeContainer::ThemeHeaders() const { return ComponentsOfChildren<ThemeWrapper>(_themesNames); }

std::vector<ModulesContainer*> ProgrammeContainer::ModuleRows() const
{
    return ComponentsOfChildren<ModulesContainer>(_modulesContent);
}

void ProgrammeContainer::SetName(const std::string& text, const std::string& description)
{
    if (_programmeName)
        _programmeName->SetText(text);
    // An earlier call with an empty description has removed the button for good, so from then on
    // only the name can change.
    if (!_btnInfo)
        return;
    if (description.empty()) {
        Engine::SceneObject& button = _btnInfo->Object();
        // The member is cleared before the button is destroyed, so that no later call reaches it.
        // The reference taken above keeps the object at hand for the two calls below.
        _btnInfo = nullptr;
        button.SetActive(false);
        GetScene().Destroy(&button);
        return;
    }
    // The strings are captured by value because the popup is built at the click, long after the
    // arguments may be gone. Assigning to _infoClick replaces the subscription of an earlier call.
    _infoClick = _btnInfo->OnClick.Subscribe([text, description] {
        A::Popup()
            ->WithTitle(text)
            .WithSeparator(30)
            .WithTitle(description)
            .WithWidth(InfoPopupWidth)
            .WithBackButton()
            .Request();
    });
}

void ProgrammeContainer::ClearThemes()
{
    if (_themesNames)
        Utilities::UtilitiesClass::DestroyChildren(*_themesNames);
    if (_modulesContent)
        Utilities::UtilitiesClass::DestroyChildren(*_modulesContent);
    // With the rows gone this brings the frame down to height 0. It counts active rows, so
    // destroyed ones must by now be inactive or no longer among the children.
    FitBody();
}

// A scroll frame does not take its height from what it holds, so the height is worked out from the
// number of active rows. It must run again whenever rows are added or removed.
void ProgrammeContainer::FitBody()
{
    if (!_bodyLayoutElement)
        return;
    const auto rows = static_cast<float>(ModuleRows().size());
    // Spacing lies only between rows: three rows give 3 * 120 + 2 * RowSpacing. Zero rows are
    // handled apart, since the formula would then give -RowSpacing.
    _bodyLayoutElement->SetPreferredHeight(rows > 0 ? rows * ModuleWrapper::Height + (rows - 1) * RowSpacing : 0);
}

// Returns null when the header column, the template or the ThemeWrapper on the new object is
// missing. The filling methods pass the same width here as to the chips.
ThemeWrapper* ProgrammeContainer::AddHeader(const std::string& name, float width)
{
    if (Engine::Guard::Refuses(!_themesNames || !_themeWrapperTemplate, *this, "no header column or header template"))
        return nullptr;
    auto* header = GetScene().Instantiate(_themeWrapperTemplate, _themesNames)->GetComponent<ThemeWrapper>();
    if (Engine::Guard::Refuses(!header, *this, "the header template makes no header"))
        return nullptr;
    header->SetName(name);
    header->SetWidth(width);
    return header;
}

// The row comes back empty and with no listeners of this block; the caller attaches those and
// fills it, because each view needs different ones.
ModulesContainer* ProgrammeContainer::AddRow()
{
    if (Engine::Guard::Refuses(!_modulesContent || !_modulesContainerTemplate, *this, "no row column or row template"))
        return nullptr;
    auto* row = GetScene().Instantiate(_modulesContainerTemplate, _modulesContent)->GetComponent<ModulesContainer>();
    if (Engine::Guard::Refuses(!row, *this, "the row template makes no row"))
        return nullptr;
    return row;
}

// The two-argument call is the progress view. Adding a third argument selects the catalogue
// overload, even when that argument is false.
void ProgrammeContainer::SetThemes(const std::vector<std::shared_ptr<Theme>>& themes, float width)
{
    ClearThemes();
    for (const std::shared_ptr<Theme>& theme : themes) {
        // Skipped before either AddRow or AddHeader runs, so the two columns stay in step.
        if (theme->Modules.empty())
            continue;
        ModulesContainer* row = AddRow();
        // A missing header or row ends the filling, because a row without its header would shift
        // the pairs after it.
        if (!AddHeader(theme->Name(), width) || !row)
            return;
        row->Listen(row->OnModuleSelected, [this](const std::shared_ptr<Module>& module) { OnModuleSelected.Raise(module); });
        row->SetModules(theme->Modules, width, TeacherArea::ChipText::Shown);
    }
    FitBody();
}

void ProgrammeContainer::SetThemes(const std::vector<std::shared_ptr<Theme>>& themes, float width, bool isPdfView)
{
    ClearThemes();
    for (const std::shared_ptr<Theme>& theme : themes) {
        // The programmes of a classroom's cycle keep no theme without modules: one ends the list.
        if (theme->Modules.empty() && !isPdfView)
            break;
        const std::shared_ptr<ThemeData>& data = theme->Data;
        // The custom name counts only in the document view. A theme that has one is still headed
        // by its GenericName in the module view, and a theme without data gets an empty header in
        // both.
        const bool customName = isPdfView && data && data->hasCustomPdfThemeName;
        ModulesContainer* row = AddRow();
        if (!AddHeader(customName ? data->customPdfThemeName : data ? data->GenericName() : std::string(), width) || !row)
            return;
        // The data event is raised first, so its listeners have run before OnModuleSelected is
        // raised for the same click. The data can be null, as the row also makes choosable chips
        // for modules without data.
        row->Listen(row->OnModuleSelected, [this](const std::shared_ptr<Module>& module) {
            OnModuleDataSelected.Raise(module->Data);
            OnModuleSelected.Raise(module);
        });
        row->Listen(row->OnPdfSelected, [this](const std::string& address) { OnPdfSelected.Raise(address); });
        // Stands in for both lists when the theme has no data; a document row then shows no chips.
        static const std::vector<std::string> none;
        const auto chips = isPdfView ? ModulesContainer::CatalogueChips::Documents : ModulesContainer::CatalogueChips::Modules;
        row->SetModules(theme->Modules, width, TeacherArea::ChipText::Shown, chips, data ? data->PdfUrl : none,
                        data ? data->PdfName : none);
    }
    FitBody();
}

// No theme is skipped here: one without modules keeps its header beside an empty row, which still
// takes the full row height.
void ProgrammeContainer::SetThemesWithResponse(const std::vector<std::shared_ptr<Theme>>& themes, float width)
{
    ClearThemes();
    Engine::Log::Info("themesData count : " + std::to_string(themes.size()));
    for (const std::shared_ptr<Theme>& theme : themes) {
        ModulesContainer* row = AddRow();
        if (!AddHeader(theme->Data ? theme->Data->GenericName() : std::string(), width) || !row)
            return;
        row->Listen(row->OnModuleSelected, [this](const std::shared_ptr<Module>& module) { OnModuleSelected.Raise(module); });
        row->SetModulesForResponses(theme->Modules, width);
    }
    FitBody();
}

Engine::Template ProgrammeContainer::Template()
{
    return {"ProgrammeContainer", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("ProgrammeContainer", parent);
                auto* panel = object->AddComponent<Engine::Image>();
                panel->SetColor(UIStyle::Surface());
                panel->SetCornerRadius(UIStyle::PanelRadius);
                // The panel is only a backdrop and takes no touches itself.
                panel->SetRaycastTarget(false);
                auto* column = object->AddComponent<Engine::VerticalLayoutGroup>();
                const float pad = UIStyle::PanelPadding;
                column->SetPadding({pad, pad, pad, pad});
                column->SetSpacing(UIStyle::BlockSpacing);
                column->SetChildControl(true, true);
                column->SetChildForceExpand(true, false);
                object->AddComponent<Engine::LayoutElement>()->SetFlexibleWidth(1);

                // The name and, at its end, the information button.
                Engine::SceneObject* top = scene.CreateObject("Top", object);
                auto* topRow = top->AddComponent<Engine::HorizontalLayoutGroup>();
                topRow->SetSpacing(UIStyle::BlockSpacing);
                topRow->SetChildAlignment(Engine::Alignment::MiddleLeft);
                topRow->SetChildControl(true, true);
                topRow->SetChildForceExpand(false, false);
                top->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(UIStyle::IconSize);
                Engine::SceneObject* nameObject = scene.CreateObject("ProgrammeName", top);
                auto* name = WidgetTemplates::AddText(*nameObject, {.size = UIStyle::BodySize,
                                                                    .fitDownTo = UIStyle::CaptionSize,
                                                                    .bold = true,
                                                                    .alignment = Engine::Alignment::MiddleLeft});
                auto* nameElement = nameObject->AddComponent<Engine::LayoutElement>();
                // The name claims all the spare width of the top row, which pushes the information
                // button to the far end. When SetName removes the button, the name can use its
                // space too.
                nameElement->SetFlexibleWidth(1);
                nameElement->SetPreferredHeight(UIStyle::IconSize);
                Engine::SceneObject* infoObject = scene.CreateObject("InfoButton", top);
                auto* infoElement = infoObject->AddComponent<Engine::LayoutElement>();
                infoElement->SetPreferredWidth(UIStyle::IconSize);
                infoElement->SetPreferredHeight(UIStyle::IconSize);
                auto* infoPicture = infoObject->AddComponent<Engine::Image>();
                infoPicture->SetSprite(Engine::Sprite::Load("Pictures/Icons/info.svg"));
                infoPicture->SetPreserveAspect(true);
                auto* info = infoObject->AddComponent<Engine::Button>();
                info->SetTargetGraphic(infoPicture);

                // The headers' column and the rows beside it scroll sideways together.
                Engine::SceneObject* body = scene.CreateObject("Body", object);
                body->AddComponent<Engine::Mask>();
                auto* scroll = body->AddComponent<ScrollRectExtension>();
                scroll->SetVertical(false);
                Engine::SceneObject* content = scene.CreateObject("Content", body);
                // Anchors and pivot sit at the top left, so the content grows to the right and
                // downwards as headers and chips are added, and its left edge holds the headers.
                content->Rect().SetAnchors({0, 1}, {0, 1});
                content->Rect().SetPivot({0, 1});
                auto* contentRow = content->AddComponent<Engine::HorizontalLayoutGroup>();
                contentRow->SetSpacing(UIStyle::BlockSpacing);
                contentRow->SetChildControl(true, true);
                contentRow->SetChildForceExpand(false, false);
                auto* fitter = content->AddComponent<Engine::ContentSizeFitter>();
                // The content takes the full preferred width of both columns, even beyond the
                // frame; that excess is the distance that can be scrolled.
                fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
                fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
                scroll->SetContent(content);
                WidgetTemplates::ScrollCues(scene, *scroll, true, UIStyle::Surface());
                // Both columns come from the same lambda so that their spacing agrees, which keeps
                // the header at one position level with the row at the same position. The headers'
                // column is made first and so stands on the left.
                auto makeColumn = [&scene, content](const char* columnName) {
                    Engine::SceneObject* columnObject = scene.CreateObject(columnName, content);
                    auto* layout = columnObject->AddComponent<Engine::VerticalLayoutGroup>();
                    layout->SetSpacing(RowSpacing);
                    layout->SetChildControl(true, true);
                    layout->SetChildForceExpand(false, false);
                    return columnObject;
                };
                Engine::SceneObject* themesNames = makeColumn("ThemesNames");
                Engine::SceneObject* modulesContent = makeColumn("ModulesContent");
                // The body is as high as its content.
                auto* bodyElement = body->AddComponent<Engine::LayoutElement>();
                bodyElement->SetFlexibleWidth(1);
                // There are no rows yet; FitBody sets the real height once themes are added.
                bodyElement->SetPreferredHeight(0);

                auto* container = object->AddComponent<ProgrammeContainer>();
                container->_programmeName = name;
                container->_themesNames = themesNames;
                container->_themeWrapperTemplate = ThemeWrapper::Template();
                container->_modulesContent = modulesContent;
                // The default argument gives chips with labels, which the ChipText::Shown passed
                // in both SetThemes methods relies on.
                container->_modulesContainerTemplate = ModulesContainer::Template();
                container->_btnInfo = info;
                container->_bodyLayoutElement = bodyElement;
                return object;
            }};
}

} // namespace Sprout::TeacherArea
