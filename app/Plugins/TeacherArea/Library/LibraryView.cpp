/*
 * Builds the library screen from a fixed table. Template puts an intro into a scrolling column and
 * runs through Ideas, and IdeaCard turns each entry into a panel. Texts go through LocalizedText,
 * which attaches a key rather than finished words.
 */
#include "app/Plugins/TeacherArea/Library/LibraryView.h"

#include "app/Plugins/TeacherArea/Library/LibraryState.h"
#include "app/Plugins/UI/Scripts/SproutLocalizedText.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout::TeacherArea {

namespace {

constexpr float PictureSize = 120;

// One card: the name of its scene object, the path of its picture, and the localization keys of
// its title and text, not the words themselves.
struct Idea {
    const char* name;
    const char* picture;
    const char* title;
    const char* text;
};

// The order here is the order on screen. A further card needs an entry here, its picture and its
// two keys; no other code in the builder changes.
constexpr Idea Ideas[] = {
    {"Weather", "Pictures/Library/Weather.svg", "library_weather_title", "library_weather_text"},
    {"Calm", "Pictures/Library/Calm.svg", "library_calm_title", "library_calm_text"},
    {"Story", "Pictures/Library/Story.svg", "library_story_title", "library_story_text"},
    {"Kind", "Pictures/Library/Kind.svg", "library_kind_title", "library_kind_text"},
};

// The label gets no text here; the component added beside it holds the key. Returning the label
// lets the caller add layout to the same object, as the card title does.
Engine::Label* LocalizedText(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, const char* key,
                             const TextStyle& style)
{
    Engine::SceneObject* object = scene.CreateObject(name, parent);
    Engine::Label* label = WidgetTemplates::AddText(*object, style);
    object->AddComponent<SproutLocalizedText>()->_key = key;
    return label;
}

void IdeaCard(Engine::Scene& scene, Engine::SceneObject* parent, const Idea& idea)
{
    Engine::SceneObject* card = WidgetTemplates::Panel(scene, parent, idea.name);
    Engine::SceneObject* heading = WidgetTemplates::Row(scene, card, "Heading");
    Engine::SceneObject* picture = scene.CreateObject("Picture", heading);
    // Gives the picture a 120 by 120 place in the heading row, whatever the size of the loaded
    // image.
    auto* size = picture->AddComponent<Engine::LayoutElement>();
    size->SetPreferredWidth(PictureSize);
    size->SetPreferredHeight(PictureSize);
    ScreenTemplate::Picture(*picture)->SetSprite(Engine::Sprite::Load(idea.picture));
    // The layout element belongs on the label's object, hence the step from label to object.
    // Flexible width 1 lets the title take what the row leaves beside the picture.
    LocalizedText(scene, heading, "Title", idea.title, {.size = UIStyle::BodySize, .bold = true, .alignment = Engine::Alignment::MiddleLeft})
        ->Object()
        .AddComponent<Engine::LayoutElement>()
        ->SetFlexibleWidth(1);
    // The text is a child of the card, not of the heading, so it does not share the row with the
    // picture and title.
    LocalizedText(scene, card, "Text", idea.text, {.color = UIStyle::SecondaryText()});
}

} // namespace

Engine::Template LibraryView::Template(EventChannels* channels)
{
    // The view parameter stays unnamed because no pointer has to be stored: nothing in this view
    // updates the cards after they are built.
    return ScreenTemplate::MakeWith<Library::LibraryState, LibraryView>(
        "LibraryState", true, channels, [](Engine::Scene& scene, Engine::SceneObject& root, LibraryView&) {
            Engine::SceneObject* page = ScreenTemplate::PageUnderNavigationBar(scene, root, "LibraryOverview");
            Engine::SceneObject* content = WidgetTemplates::ScrollingColumn(scene, page, UIStyle::BlockSpacing);
            LocalizedText(scene, content, "Intro", "library_intro", {.alignment = Engine::Alignment::UpperCenter});
            for (const Idea& idea : Ideas)
                IdeaCard(scene, content, idea);
        });
}

} // namespace Sprout::TeacherArea
