/*
 * Builds the object tree of the information page and relays its button. Template creates a
 * scrolling column and stores pointers to the parts in the view, which PreviewLevelState later
 * fills and shows or hides. A tap on the button raises OnContinueSelected, and the state listens
 * to that event to finish the page. The button's caption is not part of the tree: SetDefaultTexts
 * sets it from the localized texts.
 */
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelView.h"

#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/ScrollViewUtilities.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::Levels::PreviewLevelSpace {

namespace {

constexpr float PictureHeight = 560;
constexpr float PanelPictureHeight = 360;

// Sets the minimum to the same value as the preferred height, so that the layout does not squeeze
// the picture when space is short.
void PreferredHeight(Engine::SceneObject& object, float height)
{
    auto* element = object.AddComponent<Engine::LayoutElement>();
    element->SetPreferredHeight(height);
    element->SetMinHeight(height);
}

Engine::Label* ColumnText(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, const TextStyle& style)
{
    Engine::SceneObject* object = scene.CreateObject(name, parent);
    return WidgetTemplates::AddText(*object, style);
}

// The white panel: a card with its own title, picture and description.
void WhitePanel(Engine::Scene& scene, Engine::SceneObject* column, PreviewLevelView& view)
{
    Engine::SceneObject* panel = WidgetTemplates::Panel(scene, column, "WhitePanel");
    // PreviewLevelState::SetWhitePanel switches this object as a whole, which takes the title,
    // picture and description with it.
    view._whitePanel = panel;
    view._whitePanelTitle = ColumnText(scene, panel, "Title", {.size = UIStyle::PopupTitleSize, .bold = true,
                                                               .alignment = Engine::Alignment::UpperCenter});
    Engine::SceneObject* picture = scene.CreateObject("Image", panel);
    // Here the height sits on the image's own object, so hiding that object also hides the space
    // kept for it.
    PreferredHeight(*picture, PanelPictureHeight);
    view._whitePanelImage = ScreenTemplate::Picture(*picture);
    view._whitePanelDescription = ColumnText(scene, panel, "Description", {.alignment = Engine::Alignment::UpperCenter});
}

} // namespace

Engine::Template PreviewLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<PreviewLevelState, PreviewLevelView>(
        "PreviewLevelState", false, channels, [](Engine::Scene& scene, Engine::SceneObject& root, PreviewLevelView& view) {
            // Everything below the navigation bar scrolls when it is taller than the screen.
            Engine::SceneObject* scrollView = WidgetTemplates::ScrollView(scene, &root, 0);
            scrollView->Rect().Stretch();
            // Starting from the full root, this lowers the top edge by the height of the bar, so
            // the contents do not run under it.
            scrollView->Rect().SetOffsetMax({0, -UIStyle::NavigationBarHeight});
            Engine::SceneObject* column = scrollView->FindChild("Content");
            // The scroll view comes with its "Content" object and layout group; both are used
            // without a null check, so the widget has to provide them.
            auto* layout = column->GetComponent<Engine::VerticalLayoutGroup>();
            layout->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing, 90});
            layout->SetSpacing(UIStyle::BlockSpacing + 15);
            layout->SetChildControl(true, true);

            Engine::SceneObject* pictureParent = scene.CreateObject("ImageParent", column);
            // The parent carries the fixed height and the image stretches inside it.
            // PreviewLevelState::SetPicture switches the parent, so a page without a picture does
            // not keep 560 units of empty space.
            PreferredHeight(*pictureParent, PictureHeight);
            Engine::SceneObject* picture = scene.CreateObject("Image", pictureParent);
            picture->Rect().Stretch();
            view._imageParent = pictureParent;
            view._image = ScreenTemplate::Picture(*picture);
            view._description = ColumnText(scene, column, "Description", {.alignment = Engine::Alignment::UpperCenter});
            WhitePanel(scene, column, view);
            // Created without a caption; SetDefaultTexts gives it one.
            view._continueButton = WidgetTemplates::Button(scene, column, "");

            // Kept in the view because PreviewLevelState::ViewDidAppear calls ReloadActions on it.
            view._scrollViewUtilities = Sprout::Utilities::ScrollViewUtilities::AddTo(root, *scrollView);
        });
}

void PreviewLevelView::Awake()
{
    View::Awake();
    // The view's own event stands between button and state, so the state needs to know nothing of
    // the button.
    if (_continueButton)
        _continueButton->AddListener([this] { OnContinueSelected.Raise(); });
}

void PreviewLevelView::SetDefaultTexts()
{
    View::SetDefaultTexts();
    if (_continueButton)
        _continueButton->SetText(Sprout::Localization::GetStringToUpper("continue"));
}

} // namespace Sprout::Levels::PreviewLevelSpace
