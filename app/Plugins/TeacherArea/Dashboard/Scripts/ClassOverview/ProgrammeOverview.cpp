/*
 * Shows a classroom's progress as a grid, with students down the side, themes and modules across
 * the top and a chip where they meet. CreateStudents makes the name rows, and
 * CreateProgrammeOverview then adds the headers and one row of chips per student; _studentUIs ties
 * each name to its chips. Names, headers and chips sit in separate clipped windows, and scrolling
 * the chips moves the other two. Changed modules wait in a queue until LateUpdate, which repaints
 * single chips or, failing that, refills the grid. Whoever replaces the students must choose a
 * programme or call Refresh afterwards.
 */
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammeOverview.h"

#include <string>

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardView.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/StudentWrapper.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModulesContainer.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ThemeWrapper.h"
#include "app/Plugins/UI/Scripts/FontSizes.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Scripts/LettersToSpriteData.h"
#include "app/Scripts/LettersToSpriteDataReader.h"
#include "app/Scripts/StudentsLettersColors.h"
#include "app/Scripts/StudentsLettersColorsReader.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/Mask.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout {

namespace {

using TeacherArea::ThemeWrapper;

// The name column's width; the chips take the rest.
constexpr float NameColumnWidth = 330;
constexpr float Spacing = DashboardView::MODULE_SPACING;
// Lower than a chip: a name of two short lines.
constexpr float HeaderHeight = 90;
// From the top of the grid to the first row: the two header rows.
constexpr float RowsTop = 2 * HeaderHeight + 2 * Spacing;

// An empty optional, as from a table that could not be loaded, becomes a null pointer, which
// CreateStudents checks for before using the table.
template <class Data>
std::shared_ptr<const Data> Shared(std::optional<Data> data)
{
    return data ? std::make_shared<const Data>(std::move(*data)) : nullptr;
}

// The offsets are the lower-left and upper-right corners measured from the two anchors, with y
// growing upwards. Anchors at (0, 1) with offsets (0, -90) and (330, 0) make a box 330 wide and 90
// high in the top-left corner. They are set last, so they hold for the anchors and pivot chosen
// before.
Engine::SceneObject* Placed(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                            Engine::Vector2 anchorMax, Engine::Vector2 offsetMin, Engine::Vector2 offsetMax)
{
    Engine::SceneObject* object = scene.CreateObject(name, parent);
    object->Rect().SetAnchors(anchorMin, anchorMax);
    object->Rect().SetPivot({0, 1});
    object->Rect().SetOffsetMin(offsetMin);
    object->Rect().SetOffsetMax(offsetMax);
    return object;
}

// A clipping window; clear, but hit where it is to be dragged.
void Clip(Engine::SceneObject& object, bool hit)
{
    auto* image = object.AddComponent<Engine::Image>();
    image->SetColor(Engine::Color::Clear());
    image->SetRaycastTarget(hit);
    object.AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
}

// Content laid from the top-left corner of its window, as large as what it holds.
Engine::SceneObject* Content(Engine::Scene& scene, Engine::SceneObject* window, const char* name)
{
    Engine::SceneObject* content = scene.CreateObject(name, window);
    content->Rect().SetAnchors({0, 1}, {0, 1});
    content->Rect().SetPivot({0, 1});
    content->Rect().SetSizeDelta({0, 0});
    auto* column = content->AddComponent<Engine::VerticalLayoutGroup>();
    column->SetSpacing(Spacing);
    column->SetChildControl(true, true);
    // Nothing is stretched to fill: headers and chips line up only as long as both keep their own
    // widths.
    column->SetChildForceExpand(false, false);
    auto* fitter = content->AddComponent<Engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    return content;
}

// One row of headers, used for the themes and again for the modules.
Engine::SceneObject* HeaderRow(Engine::Scene& scene, Engine::SceneObject* parent, const char* name)
{
    Engine::SceneObject* row = scene.CreateObject(name, parent);
    auto* layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(Spacing);
    layout->SetChildControl(true, true);
    layout->SetChildForceExpand(false, false);
    auto* element = row->AddComponent<Engine::LayoutElement>();
    // The minimum equals the preferred height, so the row cannot be squeezed; RowsTop counts on
    // exactly two rows of this height.
    element->SetMinHeight(HeaderHeight);
    element->SetPreferredHeight(HeaderHeight);
    return row;
}

} // namespace

ProgrammeOverview* ProgrammeOverview::Build(Engine::Scene& scene, Engine::SceneObject& parent)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject("ProgrammeOverview", &parent);
    // Takes whatever height the other parts of the column leave over.
    object->AddComponent<Engine::LayoutElement>()->SetFlexibleHeight(1);
    auto* overview = object->AddComponent<ProgrammeOverview>();

    const TextStyle caption{.size = UIStyle::CaptionSize,
                            .fitDownTo = 28,
                            .bold = true,
                            .color = UIStyle::SecondaryText(),
                            .alignment = Engine::Alignment::MiddleLeft,
                            .wrapping = false};
    overview->_themesTitle = WidgetTemplates::AddText(
        *Placed(scene, object, "ThemesTitle", {0, 1}, {0, 1}, {0, -HeaderHeight}, {NameColumnWidth, 0}), caption);
    // Lies one Spacing under the first title. If Spacing were 10, it would run from -100 down to
    // -190, level with the row of module names.
    overview->_modulesTitle = WidgetTemplates::AddText(*Placed(scene, object, "ModulesTitle", {0, 1}, {0, 1},
                                                               {0, -2 * HeaderHeight - Spacing},
                                                               {NameColumnWidth, -HeaderHeight - Spacing}),
                                                       caption);

    // Starts RowsTop below the upper edge, like the window of the chips further down, so that
    // names and chips begin at the same height.
    Engine::SceneObject* names = Placed(scene, object, "Names", {0, 0}, {0, 1}, {0, 0}, {NameColumnWidth, -RowsTop});
    Clip(*names, false);
    Engine::SceneObject* studentsContent = scene.CreateObject("Content", names);
    // Stretched across the column and hung from the top edge. The fitter below sets the height,
    // and y means the same here as for the chips, which lets Start copy it.
    studentsContent->Rect().SetAnchors({0, 1}, {1, 1});
    studentsContent->Rect().SetPivot({0, 1});
    studentsContent->Rect().SetSizeDelta({0, 0});
    auto* column = studentsContent->AddComponent<Engine::VerticalLayoutGroup>();
    column->SetSpacing(Spacing);
    column->SetChildControl(true, true);
    column->SetChildForceExpand(true, false);
    studentsContent->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    overview->_studentsContent = studentsContent;

    // The headers and the chips fade in together; the names stay.
    Engine::SceneObject* grid = Placed(scene, object, "Grid", {0, 0}, {1, 1}, {NameColumnWidth + Spacing, 0}, {0, 0});
    overview->_progressionCanvasGroup = grid->AddComponent<Engine::CanvasGroup>();
    // High enough for two header rows and the one gap between them; the second gap in RowsTop
    // separates the headers from the chips.
    Engine::SceneObject* headers = Placed(scene, grid, "Headers", {0, 1}, {1, 1}, {0, -RowsTop + Spacing}, {0, 0});
    Clip(*headers, false);
    Engine::SceneObject* headersContent = Content(scene, headers, "Content");
    overview->_themesNamesContent = HeaderRow(scene, headersContent, "ThemesNames");
    overview->_modulesNamesContent = HeaderRow(scene, headersContent, "ModulesNames");
    Engine::SceneObject* progression = Placed(scene, grid, "Progression", {0, 0}, {1, 1}, {0, 0}, {0, -RowsTop});
    // Only this window takes hits, since it alone carries the ScrollRect; the names and headers
    // are moved by the listener in Start.
    Clip(*progression, true);
    overview->_progressionContent = Content(scene, progression, "Content");
    auto* scroll = progression->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(overview->_progressionContent);
    overview->_progressionScrollRect = scroll;
    // More modules to the right and more children below show at the grid's edges.
    WidgetTemplates::ScrollCues(scene, *scroll, true, UIStyle::Background());
    WidgetTemplates::ScrollCues(scene, *scroll, false, UIStyle::Background());

    // The templates are made once here and copied later for each header and each row of chips.
    overview->_themeWrapperTemplate = ThemeWrapper::Template(HeaderHeight);
    // The grid's chips show no text.
    overview->_modulesContainerTemplate = ModulesContainer::Template(TeacherArea::ChipText::Hidden);
    // Both tables may be missing: rows are then made without a letter picture or without a badge
    // colour.
    overview->_lettersToSpriteData = Shared(LettersToSpriteDataReader::Load("Badges/LettersToSpriteData.json"));
    overview->_studentsNamesColors = Shared(StudentsLettersColorsReader::Load("Badges/StudentsLettersColors.json"));
    return overview;
}

void ProgrammeOverview::Start()
{
    if (Engine::Guard::Refuses(!_progressionScrollRect || !_progressionContent, *this, "no chip area"))
        return;
    // Scrolling goes one way, from the chips to the rest. With the chips at (-120, 80), the names
    // move to y = 80 and the headers to x = -120, each keeping its other coordinate.
    Listen(_progressionScrollRect->OnValueChanged, [this](Engine::Vector2) {
        const Engine::Vector2 chips = _progressionContent->Rect().AnchoredPosition();
        // The names keep their column and follow up and down; the headers follow sideways.
        if (_studentsContent)
            _studentsContent->Rect().SetAnchoredPosition({_studentsContent->Rect().AnchoredPosition().x, chips.y});
        // The parent holds both header rows, so moving it once carries the themes and the modules
        // together.
        if (_themesNamesContent && _themesNamesContent->Parent()) {
            Engine::RectTransform& headers = _themesNamesContent->Parent()->Rect();
            headers.SetAnchoredPosition({chips.x, headers.AnchoredPosition().y});
        }
    });
}

// Runs after the frame's updates, so changes queued during them are painted in one go. A module
// that no longer exists is skipped.
void ProgrammeOverview::LateUpdate()
{
    if (_changedModules.empty())
        return;
    // The queue is taken over before the loop, so a refill that clears it, or a change queued
    // meanwhile, does not disturb the list being walked.
    const std::vector<std::weak_ptr<Module>> changed = std::move(_changedModules);
    _changedModules.clear();
    for (const std::weak_ptr<Module>& weak : changed) {
        const std::shared_ptr<Module> module = weak.lock();
        if (module && !RepaintModule(*module)) {
            // One chip that cannot be repainted is enough to refill the whole grid, which also
            // shows the changes still left in the list.
            Refresh();
            return;
        }
    }
}

// Returns false when the module's student has no row here, when the row has no chips, or when the
// chips cannot repaint the module. The caller answers each of these with a full refill.
bool ProgrammeOverview::RepaintModule(const Module& module)
{
    const std::shared_ptr<Student> student = module.Student();
    for (const StudentUI& row : _studentUIs) {
        if (row.Student == student)
            return row.ModulesContainer && row.ModulesContainer->RepaintModule(module);
    }
    return false;
}

void ProgrammeOverview::SetDefaultTexts()
{
    if (_themesTitle)
        _themesTitle->SetText(Localization::GetStringToUpper("themes"));
    if (_modulesTitle)
        _modulesTitle->SetText(Localization::GetStringToUpper("modules"));
}

// Destroys only the objects on screen. The entries in _studentUIs would still point to them, so
// CreateStudents empties that list right after.
void ProgrammeOverview::ClearStudents()
{
    if (_studentsContent)
        Utilities::UtilitiesClass::DestroyChildren(*_studentsContent);
}

void ProgrammeOverview::ClearProgrammeProgression()
{
    if (_progressionContent)
        Utilities::UtilitiesClass::DestroyChildren(*_progressionContent);
    // The chip rows have just been destroyed, while the student entries stay. Clearing the
    // pointers keeps RepaintModule from reaching a destroyed row.
    for (StudentUI& row : _studentUIs)
        row.ModulesContainer = nullptr;
}

void ProgrammeOverview::ClearThemesNames()
{
    if (_themesNamesContent)
        Utilities::UtilitiesClass::DestroyChildren(*_themesNamesContent);
}

void ProgrammeOverview::ClearModulesNames()
{
    if (_modulesNamesContent)
        Utilities::UtilitiesClass::DestroyChildren(*_modulesNamesContent);
}

// Empties all that belongs to a programme and leaves the names. Forgetting _programmeSelected lets
// the same programme be built again later, and turns Refresh into a no-op until then.
void ProgrammeOverview::Clear()
{
    _programmeSelected = nullptr;
    _changedModules.clear();
    ClearProgrammeProgression();
    ClearThemesNames();
    ClearModulesNames();
    ShowTitles(false);
}

void ProgrammeOverview::ShowTitles(bool show)
{
    // Headers over no programme would announce a grid that is not there.
    for (Engine::Label* title : {_themesTitle, _modulesTitle})
        if (title)
            title->Object().SetActive(show);
}

// Replaces the name rows, in the order given. The chips on screen are not touched here, so a new
// programme or a Refresh has to follow. Each pointer in the list must be set, as its name is read
// unchecked.
void ProgrammeOverview::CreateStudents(const std::vector<std::shared_ptr<Student>>& students)
{
    ClearStudents();
    _studentUIs.clear();
    if (!_studentsContent)
        return;
    // Zero stands for a missing or empty table. It is checked again where the colour is picked,
    // which avoids a remainder by zero.
    const std::size_t colorCount = _studentsNamesColors ? _studentsNamesColors->Colors.size() : 0;
    if (colorCount == 0)
        Engine::Log::Error("ProgrammeOverview has no badge colours");
    for (std::size_t i = 0; i < students.size(); ++i) {
        const std::shared_ptr<Student>& student = students[i];
        StudentWrapper* cell = StudentWrapper::Build(GetScene(), _studentsContent);
        // The cell holds the student weakly, so it does not keep them alive, and a tap after they
        // are gone raises nothing.
        cell->Listen(cell->OnSelected, [this, weak = std::weak_ptr<Student>(student)] {
            if (std::shared_ptr<Student> chosen = weak.lock())
                OnStudentSelected.Raise(chosen);
        });
        cell->SetName(student->Name);
        // An empty name has no first letter: the table gives its fallback picture.
        std::shared_ptr<Engine::Sprite> sprite =
            _lettersToSpriteData ? _lettersToSpriteData->GetSprite(Engine::Text::ToUpper(Engine::Text::FirstCharacter(student->Name)))
                                 : nullptr;
        // Colours repeat down the list: with 5 of them, row 0 and row 5 match and row 7 takes
        // colour 2. They go by position, so a student who moves to another row may change colour.
        cell->SetIcon(std::move(sprite), colorCount ? _studentsNamesColors->Colors[i % colorCount] : Engine::Color32{});
        // The chips are still null; CreateProgrammeOverview fills them in.
        _studentUIs.push_back({student, cell, nullptr});
    }
}

// Makes one header for each theme that has modules and, under it, one for each of its modules. If
// the template yields no header, the work stops at that point.
void ProgrammeOverview::CreateHeaders(const Programme& programme)
{
    ClearThemesNames();
    ClearModulesNames();
    if (Engine::Guard::Refuses(!_themesNamesContent || !_modulesNamesContent || !_themeWrapperTemplate, *this,
                               "no header rows or header template"))
        return;
    // The labels are gathered so that each row of headers can be given one text size at the end.
    std::vector<Engine::Label*> themeLabels;
    std::vector<Engine::Label*> moduleLabels;
    auto header = [this](Engine::SceneObject* row, const std::string& name, float width) -> ThemeWrapper* {
        auto* cell = GetScene().Instantiate(_themeWrapperTemplate, row)->GetComponent<ThemeWrapper>();
        if (Engine::Guard::Refuses(!cell, *this, "the header template makes no header"))
            return nullptr;
        cell->SetName(name);
        cell->SetWidth(width);
        return cell;
    };
    for (const std::shared_ptr<Theme>& theme : programme.Themes) {
        // An empty theme has no column of chips. A header for it would still take up a gap in the
        // row and push the later themes away from their modules.
        if (theme->Modules.empty())
            continue;
        // The width comes from the number of modules, so a theme spans its columns. Themes with 2
        // and 3 modules give two headers above five.
        ThemeWrapper* themeCell = header(_themesNamesContent, theme->Data ? theme->Data->GenericName() : std::string(),
                                         ThemeWrapper::WidthOf(static_cast<int>(theme->Modules.size()), MODULE_WIDTH));
        if (!themeCell)
            return;
        themeLabels.push_back(themeCell->_name);
        // Modules come theme by theme, the same order in which CreateProgrammeOverview lists the
        // chips. A change to one order has to be made in the other.
        for (const std::shared_ptr<Module>& module : theme->Modules) {
            // A module without data gets a header without a name, which keeps its column in place.
            const std::string name = module->Data ? module->Data->GenericName() : std::string();
            ThemeWrapper* moduleCell = header(_modulesNamesContent, name, MODULE_WIDTH);
            if (!moduleCell)
                return;
            Engine::Log::Info("moduleName : " + name);
            moduleLabels.push_back(moduleCell->_name);
        }
    }
    // Themes and modules are handled in separate calls, so a long module name has no say in the
    // size of the theme names.
    UI::FontSizes::SetSameSizeFor(themeLabels);
    UI::FontSizes::SetSameSizeFor(moduleLabels);
}

// Fills the grid for the student rows that exist now. A null programme or the one already shown is
// ignored, which is why Refresh forgets the programme before calling this. The flag tells a newly
// chosen programme from a refill: only the first makes new headers and starts from a hidden grid.
void ProgrammeOverview::CreateProgrammeOverview(const std::shared_ptr<Programme>& programme, bool resetThemesNames)
{
    if (!programme || programme == _programmeSelected)
        return;
    Engine::Log::Info("CreateProgrammeOverview");
    _programmeSelected = programme;
    ShowTitles(true);
    ClearProgrammeProgression();
    if (resetThemesNames) {
        // Hidden before anything is built, so that FadeIn brings in headers and chips from zero. A
        // refill skips this and stays visible.
        if (_progressionCanvasGroup)
            _progressionCanvasGroup->SetAlpha(0);
        CreateHeaders(*programme);
    }
    if (Engine::Guard::Refuses(!_progressionContent || !_modulesContainerTemplate, *this, "no chip area or row template"))
        return;
    const std::string programmeId = programme->Data ? programme->Data->ID() : std::string();
    // The programme passed in supplies the headers and the ID. The chips come from the student's
    // own Programme with that ID, since that is where their progress is kept.
    for (StudentUI& row : _studentUIs) {
        std::shared_ptr<Programme> own;
        for (const std::shared_ptr<Programme>& candidate : row.Student->Programmes) {
            if (candidate->Data && candidate->Data->ID() == programmeId) {
                own = candidate;
                break;
            }
        }
        if (!own)
            Engine::Log::Error("Programme not found : " + (programme->Data ? programme->Data->Prefix() : std::string()));
        // A student without the programme still gets a row, without chips: every row below stays
        // beside its own name.
        auto* chips = GetScene().Instantiate(_modulesContainerTemplate, _progressionContent)->GetComponent<ModulesContainer>();
        if (Engine::Guard::Refuses(!chips, *this, "the row template makes no row"))
            return;
        // Kept with the student so that RepaintModule can find the row again.
        row.ModulesContainer = chips;
        // A tap on the row raises the same event as a tap on the name, with the student again held
        // weakly.
        chips->Listen(chips->OnSelected, [this, weak = std::weak_ptr<Student>(row.Student)] {
            if (std::shared_ptr<Student> chosen = weak.lock())
                OnStudentSelected.Raise(chosen);
        });
        chips->Listen(chips->OnModuleSelected, [this](const std::shared_ptr<Module>& module) { OnModuleSelected.Raise(module); });
        // The themes are flattened into one list: 2 modules and then 3 give five chips under the
        // five headers. An empty theme adds nothing, just as it gets no header.
        std::vector<std::shared_ptr<Module>> modules;
        if (own)
            for (const std::shared_ptr<Theme>& theme : own->Themes)
                modules.insert(modules.end(), theme->Modules.begin(), theme->Modules.end());
        chips->SetModules(modules, MODULE_WIDTH, TeacherArea::ChipText::Hidden);
    }
    FadeIn();
}

// Brings the grid from its present alpha to full. After a new programme that starts at 0; after a
// refill of a visible grid it goes from 1 to 1 and nothing is seen.
void ProgrammeOverview::FadeIn()
{
    if (!_progressionCanvasGroup)
        return;
    // A fade still running gives way, so two never fight over the alpha.
    if (_fade)
        _fade->Kill();
    Engine::CanvasGroup* group = _progressionCanvasGroup;
    // If a fade was stopped at 0.4, the new one goes on from 0.4 instead of jumping back.
    _fade = Engine::Tweens::Value(group->Alpha(), 1, FadeDuration, [group](float alpha) { group->SetAlpha(alpha); });
    // Names this component as the owner of the tween, whose callback holds a bare pointer to the
    // canvas group.
    _fade->SetDelay(FadeDelay).SetOwner(this);
}

// Fills the grid again for the same programme, after the students or their modules have changed.
// Without a programme on show it does nothing.
void ProgrammeOverview::Refresh()
{
    if (!_programmeSelected)
        return;
    // The programme is moved into a local, which keeps it alive while the member is empty. With
    // the member still set, the call below would see the same programme and return at once.
    std::shared_ptr<Programme> programme = std::move(_programmeSelected);
    _programmeSelected = nullptr;
    // The rows made again show every change that waited.
    _changedModules.clear();
    // The headers are kept, since the same programme has the same columns.
    CreateProgrammeOverview(programme, false);
}

// The queue holds modules weakly, so waiting does not keep them alive. Repeats are not merged: a
// module queued twice in a frame is painted twice.
void ProgrammeOverview::QueueModuleChange(const std::shared_ptr<Module>& module) { _changedModules.push_back(module); }

} // namespace Sprout
