/*
 * Builds the picking page in code and fills it with one panel per category. Build creates the page
 * once and stores two templates, and SetCategories instantiates them for each level, so
 * ClearCategories has to run between two levels. Taps climb from a panel to this subview's event,
 * and the controller answers by asking for counts by category index. That index is the panel's
 * place in _categoryList.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/SelectionSubview.h"

#include <algorithm>

#include "app/Plugins/Levels/TrainLevel/Scripts/Category.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/CategoryItem.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelData.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Button.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::Levels::TrainLevelSpace {

namespace {

constexpr float ButtonBottom = 90;
constexpr float ItemWidth = 195;
constexpr float PictureSize = 165;
constexpr float LabelHeight = 80;
constexpr float TickSize = 64;
constexpr float HouseSize = 88;

} // namespace

// Nothing is created here: the returned function runs each time a picture is instantiated. It lays
// out a tappable cell with the picture at the top and its name at the bottom, then hands the
// finished parts to the CategoryItem.
Engine::Template SelectionSubview::CategoryItemTemplate()
{
    return {"CategoryItem", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("CategoryItem", parent);
                auto* hit = object->AddComponent<Engine::Image>();
                // A clear image covers the whole cell as the button's graphic, so a tap beside the
                // picture or on its name area can count too.
                hit->SetColor(Engine::Color::Clear());
                auto* button = object->AddComponent<Engine::Button>();
                button->SetTargetGraphic(hit);

                Engine::SceneObject* frame = scene.CreateObject("Frame", object);
                // Anchors and pivot share the top centre, so the square hangs from the cell's top
                // edge whatever the cell's height.
                frame->Rect().SetAnchors({0.5f, 1}, {0.5f, 1});
                frame->Rect().SetPivot({0.5f, 1});
                frame->Rect().SetSizeDelta({PictureSize, PictureSize});
                auto* disc = frame->AddComponent<Engine::Image>();
                disc->SetColor(UIStyle::Background());
                disc->SetCornerRadius(UIStyle::ButtonRadius);
                // The disc lets taps through to the cell's own image, which belongs to the button.
                disc->SetRaycastTarget(false);
                Engine::SceneObject* picture = scene.CreateObject("Picture", frame);
                picture->Rect().Stretch();
                // An inset of 12 on each side leaves 165 - 24 = 141 units for the picture, so the
                // disc shows as a border around it.
                picture->Rect().SetOffsetMin({12, 12});
                picture->Rect().SetOffsetMax({-12, -12});
                Engine::Image* icon = ScreenTemplate::Picture(*picture);
                icon->SetCornerRadius(UIStyle::ButtonRadius / 2);

                // The ring and tick of a picked picture.
                Engine::SceneObject* check = WidgetTemplates::SelectionOutlineWithTick(scene, frame, 8, TickSize, 6);

                Engine::SceneObject* name = scene.CreateObject("Name", object);
                // The name spans the cell's bottom edge. With the anchors stretched across, a
                // width delta of 0 means exactly the cell's width.
                name->Rect().SetAnchors({0, 0}, {1, 0});
                name->Rect().SetPivot({0.5f, 0});
                name->Rect().SetSizeDelta({0, LabelHeight});
                Engine::Label* label = WidgetTemplates::AddText(
                    *name, {UIStyle::CaptionSize, 24.0f, false, UIStyle::Text(), Engine::Alignment::UpperCenter, true});

                auto* item = object->AddComponent<CategoryItem>();
                item->_button = button;
                item->_icon = icon;
                item->_iconFitter = picture->AddComponent<Engine::AspectRatioFitter>();
                item->_checkImage = check;
                item->_txtIconText = label;
                return object;
            }};
}

// The panel's recipe: a header row with the station picture and the title, then a grid that
// SetItems fills later. The house and title are kept on the Category because their colour and text
// come from the level's data.
Engine::Template SelectionSubview::CategoryTemplate()
{
    return {"Category", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* panel = WidgetTemplates::Panel(scene, parent, "Category");
                Engine::SceneObject* header = WidgetTemplates::Row(scene, panel, "Header", UIStyle::BlockSpacing / 2);
                Engine::SceneObject* house = scene.CreateObject("House", header);
                auto* houseSize = house->AddComponent<Engine::LayoutElement>();
                houseSize->SetPreferredWidth(HouseSize);
                houseSize->SetPreferredHeight(HouseSize);
                Engine::Image* houseImage = ScreenTemplate::Picture(*house);
                houseImage->SetSprite(Engine::Sprite::Load("Pictures/TrainLevel/Station.svg"));
                Engine::SceneObject* title = scene.CreateObject("Title", header);
                // The house has a fixed preferred width, so the flexible title takes what is left
                // of the row.
                title->AddComponent<Engine::LayoutElement>()->SetFlexibleWidth(1);
                Engine::Label* label = WidgetTemplates::AddText(
                    *title, {UIStyle::BodySize, 30.0f, true, UIStyle::Text(), Engine::Alignment::MiddleLeft, true});
                title->GetComponent<Engine::LayoutElement>()->SetPreferredHeight(HouseSize);

                Engine::SceneObject* content = scene.CreateObject("Items", panel);
                auto* grid = content->AddComponent<Engine::GridLayoutGroup>();
                // The height stacks the square and the name with a gap: 165 + 80 + 10 = 255.
                // Changing PictureSize or LabelHeight therefore resizes the cell as well.
                grid->SetCellSize({ItemWidth, PictureSize + LabelHeight + 10});
                grid->SetSpacing({20, UIStyle::BlockSpacing / 2});
                grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
                // Four columns take 4 * 195 + 3 * 20 = 840 units across, which the panel has to
                // offer.
                grid->SetConstraintCount(4);
                grid->SetChildAlignment(Engine::Alignment::UpperCenter);

                auto* category = panel->AddComponent<Category>();
                category->_title = label;
                category->_content = content;
                category->_house = houseImage;
                return panel;
            }};
}

SelectionSubview* SelectionSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = scene.CreateObject("SelectionSubview", &root);
    page->Rect().Stretch();
    auto* subview = page->AddComponent<SelectionSubview>();

    // The panels scroll between the navigation bar and the continue button.
    Engine::SceneObject* scrollView = WidgetTemplates::ScrollView(scene, page, 0);
    scrollView->Rect().Stretch();
    // The bottom offset adds the button's distance from the edge, its height and one block of
    // spacing, so the last panel can scroll clear of the button.
    scrollView->Rect().SetOffsetMin({0, ButtonBottom + UIStyle::ButtonHeight + UIStyle::BlockSpacing});
    scrollView->Rect().SetOffsetMax({0, -UIStyle::NavigationBarHeight});
    Engine::SceneObject* content = scrollView->FindChild("Content");
    auto* column = content->GetComponent<Engine::VerticalLayoutGroup>();
    column->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing, UIStyle::BlockSpacing});
    column->SetSpacing(UIStyle::BlockSpacing);
    column->SetChildControl(true, true);
    subview->_categoryContainer = content;
    // SetCategories refuses to run without the container and the category template, so both are
    // set before the subview is returned.
    subview->_categoryTemplate = CategoryTemplate();
    subview->_categoryItemTemplate = CategoryItemTemplate();
    subview->_continueButton = WidgetTemplates::ContinueButton(scene, page, ButtonBottom);
    return subview;
}

void SelectionSubview::SetDefaultTexts()
{
    if (_continueButton)
        _continueButton->SetText(Sprout::Localization::GetStringToUpper("continue"));
}

void SelectionSubview::AddListeners()
{
    if (_continueButton)
        _continueButton->AddListener([this] { OnContinueSelected.Raise(); });
}

void SelectionSubview::ClearCategories()
{
    // The list is emptied first, so no lookup can reach a panel that is being destroyed.
    _categoryList.clear();
    if (_categoryContainer)
        Utilities::UtilitiesClass::DestroyChildren(*_categoryContainer);
}

// Appends to _categoryList, so the list must be empty on entry. Otherwise a panel's CategoryType
// would no longer match its position, and the lookups by index would answer for another panel.
void SelectionSubview::SetCategories(const TrainLevelData& data)
{
    if (Engine::Guard::Refuses(!_categoryContainer || !_categoryTemplate, *this, "no category container or template"))
        return;
    _itemSelectionCount = data.ItemSelectionCount();
    const std::vector<CategoryData>& categories = data.CategoryList();
    for (std::size_t i = 0; i < categories.size(); ++i) {
        // Keys count from 1 while indexes count from 0: category 0 of the prefix "animals" gives
        // "animals_category1".
        const std::string key = Engine::Text::Format("{0}_category{1}", {data.Prefix(), Engine::Text::Arg(static_cast<int>(i) + 1)});
        auto* panel = GetScene().InstantiateWith<Category>(_categoryTemplate, _categoryContainer);
        if (!panel)
            return;
        panel->CategoryType = static_cast<int>(i);
        if (panel->_title)
            panel->_title->SetText(categories[i].Title);
        if (panel->_house)
            panel->_house->SetColor(categories[i].Color());
        panel->SetItems(categories[i].Sprites, key, _categoryItemTemplate);
        // A category cannot ask for more pictures than it holds. If the level wants 4 and the
        // category has 3, its count is 3, so continue can still be reached.
        panel->_itemSelectionCount = std::min(_itemSelectionCount, static_cast<int>(categories[i].Sprites.size()));
        _categoryList.push_back(panel);
    }
    // Each panel's taps are passed on through one event, so the controller need not know the
    // panels.
    for (Category* panel : _categoryList)
        Listen(panel->OnItemSelected, [this](CategoryItem& item) { OnItemSelected.Raise(item); });
}

int SelectionSubview::GetSelectedCategoryItemCount(int categoryIndex) const
{
    // An index without a panel counts as nothing picked instead of reading past the list.
    if (categoryIndex < 0 || categoryIndex >= static_cast<int>(_categoryList.size()))
        return 0;
    return _categoryList[static_cast<std::size_t>(categoryIndex)]->SelectedItemCount();
}

int SelectionSubview::SelectionCountOf(int categoryIndex) const
{
    // For an unknown index the count is 0. The controller compares 0 >= 0 and so treats that
    // category as full.
    if (categoryIndex < 0 || categoryIndex >= static_cast<int>(_categoryList.size()))
        return 0;
    return _categoryList[static_cast<std::size_t>(categoryIndex)]->_itemSelectionCount;
}

bool SelectionSubview::HasCategoriesEnoughSelectedItems() const
{
    // An empty list passes this test, since all_of is true when there is nothing to check.
    return std::all_of(_categoryList.begin(), _categoryList.end(), [](const Category* panel) { return panel->HasEnoughItemsSelected(); });
}

} // namespace Sprout::Levels::TrainLevelSpace
