/*
 * Builds the widget demonstration screen in one pass: an outer screen is made first, then titled
 * groups of sample widgets are added to its content object in the order of the calls. Each group
 * starts with a caption from Heading, and the widgets come from WidgetTemplates, with a few
 * adjusted afterwards to show another state. No pointer to a widget is kept once Build returns;
 * the caller gets only the root object.
 */
#include "app/Scripts/Development/WidgetGallery.h"

#include "app/Scripts/Development/DevelopmentScreen.h"

#include "app/Plugins/UI/Scripts/ImageAnimator.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutChoice.h"
#include "app/Plugins/UI/Scripts/SproutDropdown.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "app/Plugins/UI/Scripts/SproutSegmentedControl.h"
#include "app/Plugins/UI/Scripts/SproutVerticalPicker.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout {

namespace {

// The caption gets a preferred height of 70 through a layout element on the label's own object, so
// it is the label itself that the layout measures.
void Heading(Engine::Scene& scene, Engine::SceneObject* content, const char* text)
{
    Engine::Label* label = WidgetTemplates::Text(scene, content, text, UIStyle::CaptionSize, true);
    label->SetColor(UIStyle::SecondaryText());
    label->Object().AddComponent<Engine::LayoutElement>()->SetPreferredHeight(70);
}

} // namespace

Engine::SceneObject* WidgetGallery::Build(Engine::Scene& scene, Engine::SceneObject* parent)
{
    // The scope object lives until Build returns, so the whole screen is put together while it is
    // open.
    Engine::Scene::BuildScope build(scene);
    // The two results have different uses: widgets go under content, while root is what the caller
    // receives.
    const auto [root, content] = DevelopmentScreen::Build(scene, parent, "WidgetGallery", "Widgets");

    Heading(scene, content, "Buttons");
    WidgetTemplates::Button(scene, content, "Continue");
    WidgetTemplates::Button(scene, content, "Back", WidgetTemplates::ButtonStyle::Secondary);
    WidgetTemplates::Button(scene, content, "Not yet")->SetInteractable(false);

    Heading(scene, content, "Choices");
    // The three choices show three states side by side: marked correct, marked incorrect, and left
    // as the template makes it.
    SproutChoice* right = WidgetTemplates::Choice(scene, content, "A happy face");
    right->SetCorrectImage();
    SproutChoice* wrong = WidgetTemplates::Choice(scene, content, "A sleepy face");
    wrong->SetIncorrectImage();
    WidgetTemplates::Choice(scene, content, "A surprised face");

    Heading(scene, content, "Segmented control");
    SproutSegmentedControl* segments = WidgetTemplates::SegmentedControl(scene, content);
    segments->SetChoice1Text("Girl");
    segments->SetChoice2Text("Boy");

    Heading(scene, content, "Text entry and drop-down");
    WidgetTemplates::InputField(scene, content, "First name");
    SproutInputField* password = WidgetTemplates::InputField(scene, content, "Password");
    // The content type is set on the engine field inside the widget, which leaves the first-name
    // field above with its default type.
    password->_inputField->SetContentType(Engine::InputField::ContentType::Password);
    SproutDropdown* level = WidgetTemplates::Dropdown(scene, content, "Class level");
    level->SetOptionList({"CP", "CE1", "CE2", "CM1", "CM2", "6 ème"});

    Heading(scene, content, "Picker");
    SproutVerticalPicker* picker = WidgetTemplates::VerticalPicker(scene, content);
    picker->Initialize({"5 minutes", "10 minutes", "15 minutes", "20 minutes", "30 minutes"});

    Heading(scene, content, "Animation");
    ImageAnimator* animator = WidgetTemplates::Animator(scene, content, 160);
    animator->Object().AddComponent<Engine::LayoutElement>()->SetPreferredHeight(160);
    // At 2 frames per second with two pictures, each shows for half a second and the loop lasts
    // one second.
    animator->SetFramesPerSecond(2);
    animator->SetLoopSprites({Engine::Sprite::Load("Pictures/Icons/correct.svg"), Engine::Sprite::Load("Pictures/Icons/incorrect.svg")});
    animator->ResetOnceSprites();
    return root;
}

} // namespace Sprout
