/*
 * Draws one answer option with its share of the responses. Template stacks the option text over a
 * line made of a bar, a count and a percentage, and stores the changing parts in the row
 * component. SetRow then writes the values into them, taking the bar and the percentage from the
 * same fraction so that they agree.
 */
#include "app/Plugins/TeacherArea/Responses/MCQResponseRow.h"

#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout::TeacherArea::Responses {

namespace {
constexpr float BarHeight = 36;
constexpr float CountWidth = 150;
constexpr float PercentWidth = 120;

// Minimum and preferred width are equal, so a short text does not shrink the cell. Rows of the
// same width therefore have bars of the same length, and their shares can be compared by eye.
Engine::Label* Cell(Engine::Scene& scene, Engine::SceneObject* row, const char* name, float width, const TextStyle& style)
{
    Engine::SceneObject* cell = scene.CreateObject(name, row);
    auto* size = cell->AddComponent<Engine::LayoutElement>();
    size->SetPreferredWidth(width);
    size->SetMinWidth(width);
    return WidgetTemplates::AddText(*cell, style);
}
} // namespace

Engine::Template MCQResponseRow::Template()
{
    return {"MCQResponseRow", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = WidgetTemplates::Column(scene, parent, "MCQResponseRow", UIStyle::BlockSpacing / 2);
                auto* row = object->AddComponent<MCQResponseRow>();
                row->txtOption = WidgetTemplates::AddText(*scene.CreateObject("Option", object), {});

                Engine::SceneObject* line = WidgetTemplates::Row(scene, object, "Share", UIStyle::BlockSpacing / 2);
                Engine::SceneObject* track = scene.CreateObject("Track", line);
                auto* trackSize = track->AddComponent<Engine::LayoutElement>();
                // The track stretches over what the fixed count and percentage cells, 150 and 120
                // wide, and the spacing leave of the line.
                trackSize->SetFlexibleWidth(1);
                trackSize->SetPreferredHeight(BarHeight);
                trackSize->SetMinHeight(BarHeight);
                auto* trackImage = track->AddComponent<Engine::Image>();
                trackImage->SetColor(UIStyle::Background());
                // Half the height of 36 gives a radius of 18 and so fully rounded ends; the fill
                // uses the same radius to match the track's outline.
                trackImage->SetCornerRadius(BarHeight / 2);
                trackImage->SetRaycastTarget(false);
                Engine::SceneObject* fill = scene.CreateObject("Fill", track);
                // The fill always covers the whole track. The share is shown by the fill amount,
                // not by resizing the object.
                fill->Rect().Stretch();
                auto* fillImage = fill->AddComponent<Engine::Image>();
                fillImage->SetColor(UIStyle::Progress());
                fillImage->SetCornerRadius(BarHeight / 2);
                fillImage->SetType(Engine::Image::Type::Filled);
                fillImage->SetFillMethod(Engine::Image::FillMethod::Horizontal);
                // The bar starts empty and stays so until SetRow is called.
                fillImage->SetFillAmount(0);
                fillImage->SetRaycastTarget(false);
                row->imgProgress = fillImage;
                row->txtCount = Cell(scene, line, "Count", CountWidth,
                                     {.size = UIStyle::CaptionSize, .color = UIStyle::SecondaryText(), .alignment = Engine::Alignment::MiddleRight,
                                      .wrapping = false});
                row->txtPercent = Cell(scene, line, "Percent", PercentWidth,
                                       {.bold = true, .alignment = Engine::Alignment::MiddleRight, .wrapping = false});
                return object;
            }};
}

// Expects progress as a fraction from 0 to 1, not as a percentage: 0.5 fills half the bar and
// reads 50%. The value is not clamped here, and the count is shown as given, without being
// compared with it.
void MCQResponseRow::SetRow(const std::string& option, const std::string& count, float progress)
{
    if (txtOption)
        txtOption->SetText(option);
    if (txtCount)
        txtCount->SetText(count);
    if (imgProgress)
        imgProgress->SetFillAmount(progress);
    // The cast cuts off the decimals instead of rounding. Two answers out of three give 66.67 and
    // read 66%, and three options with a third each read 33%, which adds up to 99.
    if (txtPercent)
        txtPercent->SetText(Engine::Text::Format("{0}%", {Engine::Text::Arg(static_cast<int>(progress * 100.0f))}));
}

} // namespace Sprout::TeacherArea::Responses
