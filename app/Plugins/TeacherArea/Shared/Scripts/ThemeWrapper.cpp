/*
 * Builds the header cell that carries a name above a run of chips and sizes it to span them. The
 * template creates the cell, its layout element and a stretched name label, then hands the label
 * and element to the component. SetName and SetWidth later write through those two pointers and do
 * nothing while they are null.
 */
#include "app/Plugins/TeacherArea/Shared/Scripts/ThemeWrapper.h"

#include <algorithm>

#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardView.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout::TeacherArea {

// Adds up the chips and the gaps between them: three chips of width 400 give 1200 plus two gaps.
float ThemeWrapper::WidthOf(int numberOfModules, float moduleWidth)
{
    // One chip has no gap, and the clamp keeps zero chips from counting a gap of minus one, so
    // their width is 0.
    return static_cast<float>(std::max(numberOfModules - 1, 0)) * DashboardView::MODULE_SPACING
         + static_cast<float>(numberOfModules) * moduleWidth;
}

void ThemeWrapper::SetName(const std::string& text)
{
    if (_name)
        _name->SetText(text);
}

void ThemeWrapper::SetWidth(float value)
{
    if (_layoutElement)
        _layoutElement->SetPreferredWidth(value);
}

Engine::Template ThemeWrapper::Template(float height)
{
    // The height is captured by value because the function runs when the template is instantiated,
    // after this call has returned.
    return {"ThemeWrapper", [height](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("ThemeWrapper", parent);
                object->Rect().SetSizeDelta({height, height});
                auto* element = object->AddComponent<Engine::LayoutElement>();
                element->SetMinHeight(height);
                element->SetPreferredHeight(height);
                // No share of spare row width is asked for, so the preferred width given to
                // SetWidth is not stretched past the chips below.
                element->SetFlexibleWidth(0);
                auto* wrapper = object->AddComponent<ThemeWrapper>();
                // The name on a child of its own: the cell's size is the layout element's alone, and
                // the name is fitted once, to the size the cell gets.
                Engine::SceneObject* nameObject = scene.CreateObject("Name", object);
                nameObject->Rect().Stretch();
                wrapper->_name = WidgetTemplates::AddText(*nameObject, {.size = UIStyle::CaptionSize,
                                                                    .fitDownTo = 24,
                                                                    .bold = true,
                                                                    .color = UIStyle::SecondaryText(),
                                                                    .alignment = Engine::Alignment::MiddleCenter});
                wrapper->_layoutElement = element;
                return object;
            }};
}

} // namespace Sprout::TeacherArea
