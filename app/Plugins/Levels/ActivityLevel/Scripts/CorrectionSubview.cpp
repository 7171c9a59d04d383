/*
 * Builds the scrolling page of corrections and the template its rows are made from. Build must
 * come first, since it sets the container and the template that Clear and InstantiateCard work on.
 * The controller then empties the list and asks for one card per activity, filling each through
 * the parts wired here. A tap on the continue button reaches it through OnContinued, which the
 * page hands to its base class in ContinueEvent.
 */
#include "app/Plugins/Levels/ActivityLevel/Scripts/CorrectionSubview.h"

#include "app/Plugins/Levels/ActivityLevel/Scripts/CorrectionCard.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::Levels::ActivityLevelSpace {

namespace {

constexpr float PictureSize = 180;

// A picture's square frame in the row, which the card hides when it has no picture.
std::pair<Engine::Image*, Engine::AspectRatioFitter*> PictureFrame(Engine::Scene& scene, Engine::SceneObject* row, const char* name)
{
    Engine::SceneObject* frame = scene.CreateObject(name, row);
    auto* element = frame->AddComponent<Engine::LayoutElement>();
    // Minimum and preferred size are equal, so a narrow row cannot squeeze the frame below 180 by
    // 180.
    element->SetMinWidth(PictureSize);
    element->SetPreferredWidth(PictureSize);
    element->SetMinHeight(PictureSize);
    element->SetPreferredHeight(PictureSize);
    // The picture is a child of its own, so the fitter can reshape it while the frame keeps its
    // square place in the row.
    Engine::SceneObject* picture = scene.CreateObject("Picture", frame);
    return {ScreenTemplate::Picture(*picture), picture->AddComponent<Engine::AspectRatioFitter>()};
}

} // namespace

Engine::Template CorrectionSubview::CorrectionPrefab()
{
    // The function captures nothing and works on the scene and parent it is given, so the template
    // can be stored and run again for each row.
    return {"CorrectionCard", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* panel = WidgetTemplates::Panel(scene, parent, "CorrectionCard");
                Engine::SceneObject* row = WidgetTemplates::Row(scene, panel, "Row");
                auto [image1, fitter1] = PictureFrame(scene, row, "Picture1");
                Engine::SceneObject* text = scene.CreateObject("Text", row);
                // The text is the part given a flexible width here: it takes what the frames
                // leave, and more when a frame is hidden.
                text->AddComponent<Engine::LayoutElement>()->SetFlexibleWidth(1);
                Engine::Label* label = WidgetTemplates::AddText(*text, {.bold = true, .alignment = Engine::Alignment::MiddleCenter});
                auto [image2, fitter2] = PictureFrame(scene, row, "Picture2");
                Engine::SceneObject* explanation = scene.CreateObject("Explanation", panel);
                Engine::Label* explanationLabel = WidgetTemplates::AddText(
                    *explanation, {.size = UIStyle::CaptionSize, .color = UIStyle::SecondaryText(), .alignment = Engine::Alignment::UpperCenter});
                // Inactive from the start, the explanation takes no room in the panel until it is
                // activated.
                explanation->SetActive(false);

                auto* card = panel->AddComponent<CorrectionCard>();
                card->_background = panel->GetComponent<Engine::Image>();
                card->_image1 = image1;
                card->_aspectRatioFitter1 = fitter1;
                card->_text = label;
                card->_image2 = image2;
                card->_aspectRatioFitter2 = fitter2;
                card->_explanation = explanationLabel;
                return panel;
            }};
}

CorrectionSubview* CorrectionSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    auto* subview = MakePage<CorrectionSubview>(scene, root, "CorrectionSubview");
    Engine::SceneObject* list = WidgetTemplates::ScrollView(scene, &subview->Object(), 0);
    PlaceContents(*list, UIStyle::NavigationBarHeight + UIStyle::BlockSpacing, UIStyle::PanelPadding, UIStyle::SideMargin);
    // Rows go into the scroll view's "Content" child, found by that name. Clear destroys all
    // children of this container, so it must hold nothing but rows.
    subview->_correctionContainer = list->FindChild("Content");
    subview->_correctionPrefab = CorrectionPrefab();
    subview->AddContinueButton(scene);
    return subview;
}

CorrectionCard* CorrectionSubview::InstantiateCard() { return InstantiateIn<CorrectionCard>(_correctionPrefab, _correctionContainer); }

} // namespace Sprout::Levels::ActivityLevelSpace
