#pragma once

#include <optional>
#include <string>

#include "app/Scripts/UIStyle.h"
#include "engine/Core/Color.h"
#include "engine/UI/Layout.h"

namespace Engine {
class Button;
class Image;
class Label;
class Scene;
class SceneObject;
class ScrollRect;
}

namespace Sprout {

class ImageAnimator;
class ScrollCue;
class SproutButton;
class SproutChoice;
class SproutDropdown;
class SproutInputField;
class SproutSegmentedControl;
class SproutVerticalPicker;

// How a text looks. Every label of the application is set up from one, through AddText.
struct TextStyle {
    float size = UIStyle::BodySize;
    // When set, the text shrinks to fit its rectangle, from size down to this.
    std::optional<float> fitDownTo{};
    bool bold = false;
    Engine::Color color = UIStyle::Text();
    Engine::Alignment alignment = Engine::Alignment::UpperLeft;
    bool wrapping = true;
};

// The authored look of the widget kit: each builder makes one widget, wired and styled, under a
// parent. Builders run their creation steps once the widget is complete.
class WidgetTemplates {
public:
    enum class ButtonStyle { Primary, Secondary };

    static SproutButton* Button(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& caption,
                                ButtonStyle style = ButtonStyle::Primary);
    // A screen's main button (primary, captioned with the screen's texts), centred at that distance
    // above its parent's bottom edge.
    static SproutButton* ContinueButton(Engine::Scene& scene, Engine::SceneObject* parent, float bottom = 90);
    // A round button of that diameter and colour with a picture in its middle, iconSize across.
    static Engine::Button* RoundButton(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, float diameter,
                                       const Engine::Color& color, const char* icon, float iconSize);
    static SproutChoice* Choice(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& caption);
    static SproutSegmentedControl* SegmentedControl(Engine::Scene& scene, Engine::SceneObject* parent);
    static SproutInputField* InputField(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& placeholder);
    static SproutDropdown* Dropdown(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& placeholder);
    static SproutVerticalPicker* VerticalPicker(Engine::Scene& scene, Engine::SceneObject* parent, float width = 500);
    // An object whose children stack top to bottom, each as wide as it, as high as it asks.
    static Engine::SceneObject* Column(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& name,
                                       float spacing = UIStyle::BlockSpacing);
    // An object whose children line up left to right, centred on its height, each as wide as it asks.
    static Engine::SceneObject* Row(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& name,
                                    float spacing = UIStyle::BlockSpacing);
    // Makes the object a white card with rounded corners that takes taps and stays white when
    // hovered, pressed lightly or disabled, for a mark or an outline to say whether it is chosen.
    // Returns its button, whose target graphic is the card's picture.
    static Engine::Button* TappableCard(Engine::SceneObject& object);
    // A ring of the primary colour, that wide, along the whole edge of a card, for its caller to
    // show while the card is chosen; made hidden.
    static Engine::SceneObject* SelectionOutline(Engine::Scene& scene, Engine::SceneObject* card, float width);
    // The same ring with a round tick of that diameter in the card's top right corner, that far
    // inside it: the mark of a picked picture; made hidden.
    static Engine::SceneObject* SelectionOutlineWithTick(Engine::Scene& scene, Engine::SceneObject* card, float width, float tickSize,
                                                         float inset);
    // A white card with rounded corners whose children stack top to bottom, as wide as the card.
    static Engine::SceneObject* Panel(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& name);
    // A masked, vertically scrolling view whose content (named "Content") grows with what it holds,
    // with cues at its ends while more lies beyond them, faded into the colour under the view.
    static Engine::SceneObject* ScrollView(Engine::Scene& scene, Engine::SceneObject* parent, float height,
                                           const Engine::Color& under = UIStyle::Background());
    // A scroll view stretched over the parent whose column, within the screen's margins, spaces its
    // children by that much; returns the column (the view's "Content").
    static Engine::SceneObject* ScrollingColumn(Engine::Scene& scene, Engine::SceneObject* parent, float spacing);
    // Cues at the two ends of a scroll view's axis, shown while more of its content lies beyond
    // them (ScrollCue): a fade into the colour under the view and an arrow pointing on.
    static ScrollCue* ScrollCues(Engine::Scene& scene, Engine::ScrollRect& scroll, bool horizontal, const Engine::Color& under);
    static ImageAnimator* Animator(Engine::Scene& scene, Engine::SceneObject* parent, float size);
    // An empty ring of that diameter at the right of a row, centred on its height, which says that the
    // row can be chosen; inside it, inset by that much, the round mark of a chosen row, returned
    // for its caller to show or hide and colour.
    static Engine::Image* ChoiceRing(Engine::Scene& scene, Engine::SceneObject* row, float diameter, float right, float inset);
    // The ring around the control the keyboard moved to; made last on the canvas.
    static Engine::SceneObject* FocusRing(Engine::Scene& scene, Engine::SceneObject* canvas);
    // The label of that style on the object, showing the text; labels never take touches.
    static Engine::Label* AddText(Engine::SceneObject& object, const TextStyle& style, const std::string& text = {});
    // A text in the house style: body size unless told, dark, wrapping.
    static Engine::Label* Text(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& text,
                               float size = UIStyle::BodySize, bool bold = false);
};

} // namespace Sprout
