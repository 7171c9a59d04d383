/*
 * Lays out the student's home in code: three pages that share the area between the navigation bar
 * and the tab bar, and the templates of a section, a theme tile and a module entry. Small helpers
 * place the parts, cards, lists and pages; the templates use them and store the parts in the
 * component's fields, through which the controllers' data later reaches the display. Positions are
 * anchors plus offsets, with the vertical axis pointing up, so offsets from a top edge are
 * negative. The screen template keeps the row templates in the subviews rather than building rows
 * itself.
 */
#include "app/Plugins/StudentArea/Home/Scripts/HomeView.h"

#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Plugins/StudentArea/Home/Scripts/ModuleWrapper.h"
#include "app/Plugins/StudentArea/Home/Scripts/ModulesOverviewSubview.h"
#include "app/Plugins/StudentArea/Home/Scripts/ProgrammesOverviewSubview.h"
#include "app/Plugins/StudentArea/Home/Scripts/SessionWrapper.h"
#include "app/Plugins/StudentArea/Home/Scripts/ThemeWrapperBis.h"
#include "app/Plugins/StudentArea/Home/Scripts/ThemesOverviewSubview.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout {

namespace {

// What is left of a design width of 1080 units between the side margins. The tile width is worked
// out from it, so it has to agree with the padding set in List.
constexpr float ListWidth = 1080 - 2 * UIStyle::SideMargin;
constexpr float TileSpacing = 40;
constexpr float TileHeight = 460;
constexpr float EntryHeight = 220;

// A part of a card placed by its anchors and offsets.
Engine::SceneObject* Part(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                          Engine::Vector2 anchorMax, Engine::Vector2 offsetMin, Engine::Vector2 offsetMax)
{
    // The minimum offset is counted from the lower left anchor and the maximum from the upper
    // right one. Equal anchors therefore give a fixed size, and anchors set apart give one that
    // stretches with the parent.
    Engine::SceneObject* object = scene.CreateObject(name, parent);
    object->Rect().SetAnchors(anchorMin, anchorMax);
    object->Rect().SetOffsetMin(offsetMin);
    object->Rect().SetOffsetMax(offsetMax);
    return object;
}

// A white card that reacts to a tap, the whole entry or tile being its target.
SproutButton* Card(Engine::Scene& scene, Engine::SceneObject* parent, const char* name)
{
    SproutButton* button = WidgetTemplates::Button(scene, parent, "", WidgetTemplates::ButtonStyle::Secondary);
    button->Object().SetName(name);
    // The card's outline is set to no width, whatever the button style came with, and its corners
    // take the radius of a panel.
    button->Background->SetOutline(0, UIStyle::Primary());
    button->Background->SetCornerRadius(UIStyle::PanelRadius);
    return button;
}

// A scrolling list between the navigation bar and the tab bar; gives its content.
Engine::SceneObject* List(Engine::Scene& scene, Engine::SceneObject* page, float spacing)
{
    Engine::SceneObject* view = WidgetTemplates::ScrollView(scene, page, 0);
    // Fills the whole page, which already leaves room for both bars.
    view->Rect().SetAnchors({0, 0}, {1, 1});
    view->Rect().SetOffsetMin({0, 0});
    view->Rect().SetOffsetMax({0, 0});
    // The content object and its column come with the scroll view; only the spacing and the
    // padding are changed here. The caller gets the content, since that is where the rows belong.
    Engine::SceneObject* content = view->FindChild("Content");
    auto* column = content->GetComponent<Engine::VerticalLayoutGroup>();
    column->SetSpacing(spacing);
    // The two side margins are the ones ListWidth takes off. The bottom gets twice the space of
    // the top, so the last row can be scrolled clear of the edge.
    column->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing, UIStyle::BlockSpacing * 2});
    return content;
}

// Creates an empty page that stretches with the screen but stops at the bars. Each page gets the
// same rectangle, so they lie on top of one another and toggling the subviews decides which one is
// seen.
Engine::SceneObject* Page(Engine::Scene& scene, Engine::SceneObject* root, const char* name)
{
    Engine::SceneObject* page = scene.CreateObject(name, root);
    page->Rect().SetAnchors({0, 0}, {1, 1});
    page->Rect().SetOffsetMin({0, View::TabBarHeight});
    page->Rect().SetOffsetMax({0, -UIStyle::NavigationBarHeight});
    return page;
}

} // namespace

// A section stacks a title, a coloured line and a grid of tiles. The grid is left empty and stored
// as the place where the theme tiles go.
Engine::Template HomeView::SessionTemplate()
{
    return {"SessionWrapper", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("SessionWrapper", parent);
                auto* column = object->AddComponent<Engine::VerticalLayoutGroup>();
                // Children are stretched across the section but not down it, so the title and the
                // line keep the heights they ask for.
                column->SetChildForceExpand(true, false);
                column->SetSpacing(UIStyle::BlockSpacing / 2);
                auto* section = object->AddComponent<SessionWrapper>();

                Engine::SceneObject* title = scene.CreateObject("Title", object);
                title->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(90);
                // A long name stays on one line and shrinks, down to the body size at the least.
                section->_title = WidgetTemplates::AddText(*title, {.size = UIStyle::ScreenTitleSize, .fitDownTo = UIStyle::BodySize,
                                                                    .bold = true, .alignment = Engine::Alignment::MiddleLeft,
                                                                    .wrapping = false});
                // A coloured line under the programme's name.
                Engine::SceneObject* outline = scene.CreateObject("Outline", object);
                outline->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(8);
                section->_outline = outline->AddComponent<Engine::Image>();
                section->_outline->SetColor(UIStyle::Progress());
                // Half the line's height of 8, which makes its ends round.
                section->_outline->SetCornerRadius(4);
                section->_outline->SetRaycastTarget(false);

                Engine::SceneObject* tiles = scene.CreateObject("ThemesContent", object);
                auto* grid = tiles->AddComponent<Engine::GridLayoutGroup>();
                // Two tiles and the gap between them fill the list exactly. If the side margin
                // were 40, the list would be 1000 wide and each tile (1000 - 40) / 2 = 480.
                grid->SetCellSize({(ListWidth - TileSpacing) / 2, TileHeight});
                grid->SetSpacing({TileSpacing, TileSpacing});
                // The column count is fixed to match that width, and further themes go on to new
                // rows.
                grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
                grid->SetConstraintCount(2);
                grid->SetPadding({0, 0, UIStyle::BlockSpacing, UIStyle::BlockSpacing});
                section->_themesContent = tiles;
                return object;
            }};
}

// From top to bottom, a tile holds the programme's title, the icon, the module title and the
// progress bar. The offsets are worked out for a height of 460 and have to be changed together.
Engine::Template HomeView::ThemeWrapperBisTemplate()
{
    return {"ThemeWrapperBis", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                SproutButton* card = Card(scene, parent, "ThemeWrapperBis");
                Engine::SceneObject* object = &card->Object();
                auto* tile = object->AddComponent<ThemeWrapperBis>();
                tile->_button = card;
                // Sits on the card itself, so one alpha value fades the whole tile with everything
                // in it.
                tile->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
                // A square of 240 centred across the tile, starting 30 below the top; the strip of
                // 30 above it holds the programme's title.
                tile->_icon = ScreenTemplate::Picture(*Part(scene, object, "Icon", {0.5f, 1}, {0.5f, 1}, {-120, -270}, {120, -30}));
                tile->_programmeTitle = WidgetTemplates::AddText(
                    *Part(scene, object, "ProgrammeTitle", {0, 1}, {1, 1}, {24, -30}, {-24, 0}),
                    {.size = UIStyle::CaptionSize, .color = UIStyle::SecondaryText(), .alignment = Engine::Alignment::MiddleCenter});
                // Takes the height the other parts leave: 460 - 280 - 76 = 104. That puts it 10
                // below the icon, which ends at 270, and 12 above the track, which reaches up to
                // 64.
                tile->_moduleTitle = WidgetTemplates::AddText(
                    *Part(scene, object, "ModuleTitle", {0, 0}, {1, 1}, {24, 76}, {-24, -280}),
                    {.size = UIStyle::BodySize, .fitDownTo = UIStyle::CaptionSize, .bold = true,
                     .alignment = Engine::Alignment::MiddleCenter});
                // How much is done: a grey track that fills in green.
                Engine::SceneObject* track = Part(scene, object, "ProgressionTrack", {0, 0}, {1, 0}, {36, 36}, {-36, 64});
                auto* trackImage = track->AddComponent<Engine::Image>();
                trackImage->SetColor(UIStyle::Background());
                // The track is 64 - 36 = 28 high, so a radius of 14 rounds its ends fully. The
                // filler uses the same radius to stay within that shape.
                trackImage->SetCornerRadius(14);
                // Neither the track nor the filler is a target for taps, which leaves them to the
                // card.
                trackImage->SetRaycastTarget(false);
                Engine::SceneObject* filler = scene.CreateObject("ProgressionFiller", track);
                // Covers the track at its full size at all times. Progress is shown by how much of
                // the filled image is drawn, from one side to the other, and not by resizing it.
                filler->Rect().Stretch();
                tile->_progressionFiller = filler->AddComponent<Engine::Image>();
                tile->_progressionFiller->SetColor(UIStyle::Progress());
                tile->_progressionFiller->SetCornerRadius(14);
                tile->_progressionFiller->SetType(Engine::Image::Type::Filled);
                tile->_progressionFiller->SetFillMethod(Engine::Image::FillMethod::Horizontal);
                tile->_progressionFiller->SetRaycastTarget(false);
                return object;
            }};
}

// A row with the picture on the left, the title in the middle and the redo mark on the right.
// Unlike the tile, whose size comes from the grid, the entry sets its own height.
Engine::Template HomeView::ModuleWrapperTemplate()
{
    return {"ModuleWrapper", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                SproutButton* card = Card(scene, parent, "ModuleWrapper");
                // Preferred and minimum height are the same, so a long list keeps its entries at
                // 220 rather than squeezing them.
                card->LayoutElement->SetPreferredHeight(EntryHeight);
                card->LayoutElement->SetMinHeight(EntryHeight);
                Engine::SceneObject* object = &card->Object();
                auto* entry = object->AddComponent<StudentArea::ModuleWrapper>();
                // ModuleWrapper::Awake hooks the tap to this button, so it has to be set before
                // Awake runs.
                entry->_button = card;
                entry->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
                // A square of 160, centred in height. In an entry of 220 that leaves 30 above,
                // below and to the left.
                entry->_icon = ScreenTemplate::Picture(*Part(scene, object, "Icon", {0, 0.5f}, {0, 0.5f}, {30, -80}, {190, 80}));
                // Starts 30 after the icon, which ends at 190, and stops 150 from the right edge.
                // The redo mark begins at 130 from it, so even the longest title keeps 20 clear,
                // with or without the mark.
                entry->_title = WidgetTemplates::AddText(*Part(scene, object, "Title", {0, 0}, {1, 1}, {220, 20}, {-150, -20}),
                                                         {.size = UIStyle::BodySize, .fitDownTo = UIStyle::CaptionSize,
                                                          .bold = true, .alignment = Engine::Alignment::MiddleLeft});
                Engine::SceneObject* redo = Part(scene, object, "RedoIcon", {1, 0.5f}, {1, 0.5f}, {-130, -50}, {-30, 50});
                ScreenTemplate::Picture(*redo)->SetSprite(Engine::Sprite::Load("Pictures/Home/Redo.svg"));
                // Hidden until the entry is told otherwise. The object is stored rather than its
                // image, as ToggleRedoIcon switches the object as a whole.
                redo->SetActive(false);
                entry->_redoIcon = redo;
                return object;
            }};
}

// Builds the pages and hands each subview to the view. HomeState reads these fields when it passes
// the subviews to its controllers, so a subview left out here would leave its controller without a
// view.
Engine::Template HomeView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<HomeState, HomeView>(
        "HomeState", true, channels, [](Engine::Scene& scene, Engine::SceneObject& root, HomeView& view) {
            view._programmesOverviewSubview = Page(scene, &root, "ProgrammesOverview")->AddComponent<ProgrammesOverviewSubview>();
            Engine::SceneObject* themesPage = Page(scene, &root, "ThemesOverview");
            auto* themes = themesPage->AddComponent<ThemesOverviewSubview>();
            themes->_content = List(scene, themesPage, UIStyle::BlockSpacing);
            // Kept as templates because the number of sections and tiles depends on the student,
            // who is not known while the screen is being built.
            themes->_sessionTemplate = SessionTemplate();
            themes->_themeWrapperBisTemplate = ThemeWrapperBisTemplate();
            // The note is a child of the page and not of the list's content, so it neither scrolls
            // nor counts as a row.
            Engine::SceneObject* note = Part(scene, themesPage, "NoProgramme", {0, 0}, {1, 1}, {UIStyle::SideMargin, UIStyle::BlockSpacing},
                                             {-UIStyle::SideMargin, -UIStyle::BlockSpacing});
            themes->_noProgrammeText = WidgetTemplates::AddText(*note, {.size = UIStyle::PopupTitleSize,
                                                                        .fitDownTo = UIStyle::CaptionSize,
                                                                        .color = UIStyle::SecondaryText(),
                                                                        .alignment = Engine::Alignment::MiddleCenter});
            // Starts inactive, as nothing is known yet about the student's programmes.
            note->SetActive(false);
            view._themesOverviewSubview = themes;
            Engine::SceneObject* modulesPage = Page(scene, &root, "ModulesOverview");
            auto* modules = modulesPage->AddComponent<ModulesOverviewSubview>();
            modules->_modulesContent = List(scene, modulesPage, UIStyle::BlockSpacing);
            modules->_moduleWrapperTemplate = ModuleWrapperTemplate();
            view._modulesOverviewSubview = modules;
        });
}

void HomeView::AddSubviews()
{
    View::AddSubviews();
    // The pointers are added as they are, so the template has to have set them before this runs.
    Subviews.push_back(_programmesOverviewSubview);
    Subviews.push_back(_themesOverviewSubview);
    Subviews.push_back(_modulesOverviewSubview);
}

} // namespace Sprout
