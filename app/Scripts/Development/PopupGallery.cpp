/*
 * Shows a scrolling list of buttons, each opening one sample popup. Samples is the table of names
 * and actions, and Build turns each entry into a button in the same order. No popup is made while
 * the gallery is built: an entry's action runs when its button is pressed and describes its popup
 * in a chain of calls ended by Request. A new sample therefore needs only a new entry in the
 * table.
 */
#include "app/Scripts/Development/PopupGallery.h"

#include "app/Scripts/Development/DevelopmentScreen.h"

#include <functional>
#include <string>
#include <vector>

#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "app/Scripts/ValidationHelper.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout {

namespace {

// Takes no arguments, so the same function serves as the action of buttons, students and classes
// and as the delayed call of the loading sample.
void Close() { A::Popup()->Dismiss(); }

// The name is used both as the button's text and as its object's name. The action receives the
// gallery's root, which only the loading sample uses.
struct Sample {
    const char* name;
    std::function<void(Engine::SceneObject& gallery)> show;
};

std::vector<Sample> Samples()
{
    return {
        {"Message", [](Engine::SceneObject&) {
             A::Popup()->WithTitle("Well done!").WithDescription("You finished the module. Your tree has a new leaf.").WithContinueButton().Request();
         }},
        {"Question", [](Engine::SceneObject&) {
             // The YES button only closes the popup; nothing is deleted.
             A::Popup()
                 ->WithTitle("Delete Hugo?")
                 .WithDescription("His answers and points will be lost.")
                 .WithButton("YES", Close)
                 .WithBackButton()
                 .Request();
         }},
        {"Points", [](Engine::SceneObject&) {
             A::Popup()->WithDropsAnimation(false).WithTitle("+10 points").WithDescription("Your tree drinks the drops.").WithContinueButton().Request();
         }},
        {"Right answer", [](Engine::SceneObject&) { A::Popup()->WithCorrectAnimation().Request(); }},
        {"Wrong answer", [](Engine::SceneObject&) { A::Popup()->WithIncorrectAnimation().Request(); }},
        {"Loading", [](Engine::SceneObject& gallery) {
             // This popup is given no button, so the delayed call is what ends it. The gallery is
             // set as that call's target, which is why the actions take it as a parameter.
             A::Popup()->WithLoading().Request();
             // Nothing can be touched under the spinner: it goes by itself.
             Engine::Tweens::DelayedCall(2, Close)->SetTarget(&gallery);
         }},
        {"Picture", [](Engine::SceneObject&) {
             // The picture is loaded on each press and not when the gallery opens.
             A::Popup()
                 ->WithImage(Engine::Sprite::Load("Pictures/Popup/Drops1.svg"), 0, 0)
                 .WithDescription("Each right answer waters your tree.")
                 .WithContinueButton()
                 .Request();
         }},
        {"New student", [](Engine::SceneObject&) {
             // ADD is given Close alone, so what is typed or chosen here is not turned into a
             // student.
             A::Popup()
                 ->WithTitle("Add a student")
                 .WithInputField("First name", {}, "")
                 .WithInputField("Last name", {}, "")
                 .WithSegmentControl("Girl", "Boy", {}, {}, 1)
                 .WithSeparator(15)
                 .WithButton("ADD", Close)
                 .WithBackButton()
                 .Request();
         }},
        {"New class", [](Engine::SceneObject&) {
             A::Popup()
                 ->WithTitle("New class")
                 .WithInputField("Class name", {}, "")
                 .WithDropdownMenu("Class level", {}, {"CP", "CE1", "CE2", "CM1", "CM2"})
                 .WithContinueButton()
                 .Request();
         }},
        {"Choices", [](Engine::SceneObject&) {
             // The action gets the pressed choice itself and marks it as selected. Only "Happy"
             // has it; the other two are given an empty action and show the correct and incorrect
             // types.
             auto toggle = [](PopupChoiceBlock& choice) { choice.ToggleSelected(true); };
             A::Popup()
                 ->WithTitle("How does Léa feel?")
                 .WithChoice("Happy", toggle, PopupChoiceBlock::ChoiceType::None)
                 .WithChoice("Sad", {}, PopupChoiceBlock::ChoiceType::Correct)
                 .WithChoice("Sleepy", {}, PopupChoiceBlock::ChoiceType::Incorrect)
                 .WithContinueButton()
                 .Request();
         }},
        {"Picker", [](Engine::SceneObject&) {
             // Two columns, each with its values and its caption: 0 to 2 for the hours and 05 to
             // 30 for the minutes.
             A::Popup()
                 ->WithTitle("Homework timer")
                 .WithPicker({{{"0", "1", "2"}, "hours", {}}, {{"05", "10", "15", "20", "30"}, "minutes", {}}})
                 .WithContinueButton()
                 .Request();
         }},
        {"Students", [](Engine::SceneObject&) {
             const std::vector<std::string> names = {"Amina", "Baptiste", "Chloé", "Élodie", "Hugo", "Inès", "Jules",
                                                     "Kenza", "Léa", "Malo", "Nour", "Oscar", "Paul", "Rose",
                                                     "Sacha", "Tom", "Ugo", "Victor", "Yasmine", "Zoé"};
             // Kept in a variable because the students are added in a loop, which a single chain
             // cannot do. Each call's result is dropped there, so this relies on the calls
             // changing the popup itself.
             auto popup = A::Popup();
             popup->WithTitle("Who are you?").StartScroll(5 * 100);
             // The index goes along with the name: "Amina" gets 0 and "Zoé", the last of the
             // twenty, gets 19.
             for (std::size_t i = 0; i < names.size(); ++i)
                 popup->WithStudent(names[i], static_cast<int>(i), Close);
             // The scroll part is ended before the back button is added, so the button is not one
             // of the scrolled entries.
             popup->EndScroll().WithBackButton().Request();
         }},
        {"Classes", [](Engine::SceneObject&) {
             // Both classes use Close, so choosing one opens nothing further.
             A::Popup()
                 ->WithTitle("Your classes")
                 .WithClassroom("The blue class", Close)
                 .WithClassroom("The green class", Close)
                 .WithBackButton()
                 .Request();
         }},
        {"Help", [](Engine::SceneObject&) {
             // The inner popup is described in the question mark's own action, so it is requested
             // only when the mark is pressed, while the outer one is requested right away.
             A::Popup()
                 ->WithQuestionMark([] { A::Popup()->WithDescription("Breathe in slowly, then out.").WithBackButton().Request(); })
                 .WithTitle("Calm breathing")
                 .WithDescription("Press the question mark for a tip.")
                 .WithContinueButton()
                 .Request();
         }},
        {"Error", [](Engine::SceneObject&) { ValidationHelper::IsValidEmail("teacher@school"); }},
        {"Wide", [](Engine::SceneObject&) {
             // Width and spacing are set ahead of the title and the text.
             A::Popup()
                 ->WithWidth(1000)
                 .WithSpacing(25)
                 .WithTitle("A wide popup")
                 .WithDescription("Some popups need room for long texts or tables, so they can be wider.")
                 .WithContinueButton()
                 .Request();
         }},
    };
}

} // namespace

Engine::SceneObject* PopupGallery::Build(Engine::Scene& scene, Engine::SceneObject* parent)
{
    // Opened before the frame is built, as DevelopmentScreen::Build must be called inside the
    // screen's own build scope. It lasts until the function returns, so the buttons are made
    // within it too.
    Engine::Scene::BuildScope build(scene);
    const auto [root, content] = DevelopmentScreen::Build(scene, parent, "PopupGallery", "Popups");

    for (const Sample& sample : Samples()) {
        SproutButton* button = WidgetTemplates::Button(scene, content, sample.name, WidgetTemplates::ButtonStyle::Secondary);
        button->Object().SetName(sample.name);
        // The action is copied into the listener because the table is a temporary that is gone
        // after the loop; a reference to the sample would dangle by the time the button is
        // pressed. The root is held as a plain pointer, and the button sits beneath it.
        button->AddListener([show = sample.show, root] { show(*root); });
    }
    return root;
}

} // namespace Sprout
