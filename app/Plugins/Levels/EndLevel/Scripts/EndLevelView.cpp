/*
 * Builds the End screen in code: a tree page and a statistics page over the same root, with
 * pointers to their widgets stored in the subview that uses them. Template passes the building to
 * ScreenTemplate::MakeWith and keeps both pages in the view, and AddSubviews then lists them.
 * Heights are measured down from TopOfPage, and full-width parts take 1080 less the two side
 * margins.
 */
#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelView.h"

#include <string>

#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelState.h"
#include "app/Plugins/Levels/EndLevel/Scripts/StatWrapper.h"
#include "app/Plugins/Levels/EndLevel/Scripts/StatsSubview.h"
#include "app/Plugins/Levels/EndLevel/Scripts/TreeSubview.h"
#include "app/Plugins/UI/Scripts/ImageAnimator.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::EndLevelSpace {

namespace {

// Content starts one block of space below the navigation bar; both pages measure from here, so
// changing it moves them together.
constexpr float TopOfPage = UIStyle::NavigationBarHeight + UIStyle::BlockSpacing;

Engine::SceneObject* Page(Engine::Scene& scene, Engine::SceneObject* root, const char* name)
{
    Engine::SceneObject* page = scene.CreateObject(name, root);
    // Both pages fill the root and so overlap; EndLevelState::ShowTreePage keeps one of them on
    // show.
    page->Rect().Stretch();
    return page;
}

Engine::Label* PageTitle(Engine::Scene& scene, Engine::SceneObject* page)
{
    // The title takes the first 150 below TopOfPage, which leaves a gap of 90 above the big tree
    // (at 240) and 20 above the small one (at 170). A long title shrinks, down to BodySize, to
    // stay inside.
    Engine::SceneObject* title = ScreenTemplate::PlaceAtTop(scene, page, "Title", {1080 - 2 * UIStyle::SideMargin, 150}, TopOfPage);
    return WidgetTemplates::AddText(*title, {.size = UIStyle::ScreenTitleSize, .fitDownTo = UIStyle::BodySize, .bold = true,
                                             .alignment = Engine::Alignment::MiddleCenter});
}

// The page's main button, at the bottom.
TreeSubview* TreePage(Engine::Scene& scene, Engine::SceneObject* root)
{
    Engine::SceneObject* page = Page(scene, root, "TreePage");
    auto* subview = page->AddComponent<TreeSubview>();
    subview->_title = PageTitle(scene, page);
    Engine::SceneObject* tree = ScreenTemplate::PlaceAtTop(scene, page, "Tree", {900, 900}, TopOfPage + 240);
    subview->_treeImage = ScreenTemplate::Picture(*tree);
    subview->_treeCanvasGroup = tree->AddComponent<Engine::CanvasGroup>();
    ImageAnimator* can = WidgetTemplates::Animator(scene, page, 300);
    Engine::RectTransform& canRect = can->Object().Rect();
    canRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    // Anchored to the top centre of the page: 300 to the right, and 90 below the tree's top edge
    // (330 against 240).
    canRect.SetAnchoredPosition({300, -(TopOfPage + 330)});
    ImageAnimator::Sprites frames;
    for (int frame = 0; frame < 4; ++frame)
        frames.push_back(Engine::Sprite::Load("Pictures/EndLevel/WateringCan" + std::to_string(frame) + ".svg"));
    can->SetOnceSprites(frames);
    // The four frames last one second at 4 frames per second; the loop then holds only the last
    // one, so the can stays still in its final pose. The frame list must not be empty here, as
    // back() needs an element.
    can->SetLoopSprites({frames.back()});
    can->SetFramesPerSecond(4);
    subview->_wateringCanAnimator = can;
    // Sprites are added in order, so a stage is also its index in the list. File numbers have two
    // digits: stage 7 loads Tree07.svg, and a stage 10 would load Tree10.svg without the extra
    // zero.
    for (int stage = 0; stage < TreeSubview::TreeStages; ++stage)
        subview->_treesSprites.push_back(Engine::Sprite::Load("Pictures/EndLevel/Tree" + std::string(stage < 10 ? "0" : "") +
                                                              std::to_string(stage) + ".svg"));
    subview->_continueButton = WidgetTemplates::ContinueButton(scene, page);
    return subview;
}

// A white card with a caption, a picture and a value, one row of the statistics.
StatWrapper* Stat(Engine::Scene& scene, Engine::SceneObject* page, const char* name, float top)
{
    Engine::SceneObject* card = ScreenTemplate::PlaceAtTop(scene, page, name, {1080 - 2 * UIStyle::SideMargin, 170}, top);
    auto* background = card->AddComponent<Engine::Image>();
    background->SetColor(UIStyle::Surface());
    background->SetCornerRadius(UIStyle::ButtonRadius);
    background->SetRaycastTarget(false);
    auto* stat = card->AddComponent<StatWrapper>();

    Engine::SceneObject* picture = scene.CreateObject("Image", card);
    picture->Rect().SetAnchors({0, 0.5f}, {0, 0.5f});
    // With the pivot on the left edge, the offset below is the exact gap between the card's edge
    // and the picture.
    picture->Rect().SetPivot({0, 0.5f});
    picture->Rect().SetSizeDelta({UIStyle::IconSize + 24, UIStyle::IconSize + 24});
    picture->Rect().SetAnchoredPosition({UIStyle::PanelPadding, 0});
    stat->_image = ScreenTemplate::Picture(*picture);

    // One padding before the picture, its width, and one padding after it. With a padding of 30
    // and an icon of 60, the text would start at 30 + 84 + 30 = 144. The 24 must match the one in
    // the picture's size above.
    const float textLeft = UIStyle::PanelPadding * 2 + UIStyle::IconSize + 24;
    Engine::SceneObject* caption = scene.CreateObject("Description", card);
    // The caption has the upper half of the card and the value the lower half. Of each half's 85,
    // 15 is kept free at the outer edge, leaving 70; the caption sits at the bottom of its box and
    // the value at the top, so the two lines meet in the middle.
    caption->Rect().SetAnchors({0, 0.5f}, {1, 1});
    caption->Rect().SetOffsetMin({textLeft, 0});
    caption->Rect().SetOffsetMax({-UIStyle::PanelPadding, -15});
    stat->_description = WidgetTemplates::AddText(*caption, {.size = UIStyle::CaptionSize, .bold = true,
                                                             .color = UIStyle::SecondaryText(),
                                                             .alignment = Engine::Alignment::LowerLeft, .wrapping = false});
    Engine::SceneObject* value = scene.CreateObject("Title", card);
    value->Rect().SetAnchors({0, 0}, {1, 0.5f});
    value->Rect().SetOffsetMin({textLeft, 15});
    value->Rect().SetOffsetMax({-UIStyle::PanelPadding, 0});
    stat->_title = WidgetTemplates::AddText(*value, {.size = UIStyle::BodySize, .fitDownTo = UIStyle::CaptionSize, .bold = true,
                                                     .alignment = Engine::Alignment::UpperLeft, .wrapping = false});
    return stat;
}

StatsSubview* StatsPage(Engine::Scene& scene, Engine::SceneObject* root)
{
    Engine::SceneObject* page = Page(scene, root, "StatsPage");
    auto* subview = page->AddComponent<StatsSubview>();
    subview->_title = PageTitle(scene, page);
    Engine::SceneObject* tree = ScreenTemplate::PlaceAtTop(scene, page, "Tree", {480, 480}, TopOfPage + 170);
    subview->_treeImage = ScreenTemplate::Picture(*tree);

    // The theme's progress: a grey track that fills in green.
    const float barTop = TopOfPage + 680;
    // The small tree ends at 170 + 480 = 650 below TopOfPage, so the bar at 680 leaves 30 between
    // them.
    Engine::SceneObject* track = ScreenTemplate::PlaceAtTop(scene, page, "ProgressionTrack", {1080 - 2 * UIStyle::SideMargin, 48}, barTop);
    auto* trackImage = track->AddComponent<Engine::Image>();
    trackImage->SetColor(UIStyle::Disabled());
    trackImage->SetCornerRadius(24);
    trackImage->SetRaycastTarget(false);
    Engine::SceneObject* filler = scene.CreateObject("ProgressionFiller", track);
    filler->Rect().Stretch();
    auto* fillerImage = filler->AddComponent<Engine::Image>();
    fillerImage->SetColor(UIStyle::Progress());
    fillerImage->SetCornerRadius(24);
    // A filled image draws only a fraction of itself, so progress is shown by the fill amount
    // while the rectangle stays stretched over the track.
    fillerImage->SetType(Engine::Image::Type::Filled);
    fillerImage->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fillerImage->SetRaycastTarget(false);
    subview->_progressionFiller = fillerImage;

    // The bar's height of 48 and a gap of 60 put the first row at 788 below TopOfPage. Each row
    // then starts 170, the card height set in Stat, plus one block of space below the last; a
    // change to that height must be made here too.
    const float statsTop = barTop + 48 + 60;
    subview->_programmeStat = Stat(scene, page, "ProgrammeStat", statsTop);
    subview->_themeStat = Stat(scene, page, "ThemeStat", statsTop + 170 + UIStyle::BlockSpacing);
    subview->_pointsStat = Stat(scene, page, "PointsStat", statsTop + 2 * (170 + UIStyle::BlockSpacing));
    subview->_pointsStat->SetImage(Engine::Sprite::Load("Pictures/EndLevel/Drop.svg"));
    subview->_continueButton = WidgetTemplates::ContinueButton(scene, page);
    return subview;
}

} // namespace

Engine::Template EndLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<EndLevelState, EndLevelView>(
        "EndLevelState", false, channels, [](Engine::Scene& scene, Engine::SceneObject& root, EndLevelView& view) {
            // EndLevelState::Initiliaze reads these two pointers and refuses to go on if either is
            // null.
            view._treeSubview = TreePage(scene, &root);
            view._statsSubview = StatsPage(scene, &root);
        });
}

void EndLevelView::AddSubviews()
{
    View::AddSubviews();
    // The template must have set both pointers by now, as they are added without a null test.
    Subviews.push_back(_treeSubview);
    Subviews.push_back(_statsSubview);
}

} // namespace Sprout::Levels::EndLevelSpace
