/*
 * Builds the teacher's and the student's tab bar under one object and connects them to the event
 * channels. Requests on the tab-bar channel decide which bar shows, while announcements of a
 * teacher or student are only stored in the bars, to be handed to a screen when a tab is next
 * selected. Awake subscribes to nothing if one of the pointers set by Build is missing.
 */
#include "app/Plugins/TabBar/Scripts/TabBar.h"

#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/TabBar/Scripts/StudentTabBar.h"
#include "app/Plugins/TabBar/Scripts/TabBarButton.h"
#include "app/Plugins/TabBar/Scripts/TeacherTabBar.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout {

namespace {

constexpr float IconSize = 72;

// One bar: a white strip with a thin line on top and its tabs side by side, hidden.
Engine::SceneObject* Strip(Engine::Scene& scene, Engine::SceneObject& parent, const char* name)
{
    Engine::SceneObject* strip = scene.CreateObject(name, &parent);
    strip->Rect().Stretch();
    strip->AddComponent<Engine::Image>()->SetColor(UIStyle::Surface());
    Engine::SceneObject* line = scene.CreateObject("Line", strip);
    // Anchored across the top edge with the pivot on it, so the line reaches 3 units down into the
    // strip. The zero width delta keeps it as wide as the strip.
    line->Rect().SetAnchors({0, 1}, {1, 1});
    line->Rect().SetPivot({0.5f, 1});
    line->Rect().SetSizeDelta({0, 3});
    // Without this the strip's layout group would place the line beside the tabs as if it were one
    // of them.
    line->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    auto* lineImage = line->AddComponent<Engine::Image>();
    lineImage->SetColor(Engine::Color::FromHex("#E6DFD0"));
    lineImage->SetRaycastTarget(false);
    auto* row = strip->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetChildControl(true, true);
    row->SetChildForceExpand(true, true);
    return strip;
}

// Builds one tab and returns it with its parts connected. The picture is a bare name: "Home" loads
// Pictures/TabBar/Home.svg. smallestCaption is the size down to which a long caption may shrink.
TabBarButton* Tab(Engine::Scene& scene, Engine::SceneObject* strip, const std::string& name, const std::string& picture,
                  float smallestCaption)
{
    Engine::SceneObject* object = scene.CreateObject(name, strip);
    // Clear but hit: the whole tab takes the press.
    auto* background = object->AddComponent<Engine::Image>();
    background->SetColor(Engine::Color::Clear());
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(background);

    Engine::SceneObject* iconObject = scene.CreateObject("Icon", object);
    // Hung from the middle of the top edge and moved down by 14: at a size of 72 the picture
    // covers the space from 14 to 86 below the top.
    iconObject->Rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    iconObject->Rect().SetPivot({0.5f, 1});
    iconObject->Rect().SetSizeDelta({IconSize, IconSize});
    iconObject->Rect().SetAnchoredPosition({0, -14});
    auto* icon = iconObject->AddComponent<Engine::Image>();
    icon->SetSprite(Engine::Sprite::Load("Pictures/TabBar/" + picture + ".svg"));
    // The picture takes no hits, so a touch on it goes to the tab's background.
    icon->SetRaycastTarget(false);

    Engine::SceneObject* caption = scene.CreateObject("Caption", object);
    // Set along the bottom edge, 8 above it and 56 high. The width delta of -10 around a centred
    // pivot leaves 5 free on each side.
    caption->Rect().SetAnchors({0, 0}, {1, 0});
    caption->Rect().SetPivot({0.5f, 0});
    caption->Rect().SetSizeDelta({-10, 56});
    caption->Rect().SetAnchoredPosition({0, 8});
    // The caption stays on one line: a text that is too wide shrinks instead of wrapping.
    Engine::Label* text = WidgetTemplates::AddText(
        *caption, {.size = UIStyle::CaptionSize, .fitDownTo = smallestCaption, .bold = true,
                   .color = UIStyle::SecondaryText(), .alignment = Engine::Alignment::MiddleCenter, .wrapping = false});

    auto* tab = object->AddComponent<TabBarButton>();
    tab->_button = button;
    tab->_text = text;
    tab->_icon = icon;
    return tab;
}

} // namespace

TabBar* TabBar::Build(Engine::Scene& scene, Engine::SceneObject& object, EventChannels& channels)
{
    // Components are added first and wired afterwards, while TabBar::Awake needs the finished
    // wiring, so the scope spans the whole build.
    Engine::Scene::BuildScope build(scene);
    const Engine::Color32 selected = Engine::Color32::FromColor(UIStyle::Primary());
    const Engine::Color32 unselected = Engine::Color32::FromColor(UIStyle::SecondaryText());

    // The teacher's bar, in the order a teacher goes through the tabs; its captions may shrink,
    // six share the width.
    Engine::SceneObject* teacherStrip = Strip(scene, object, "TeacherTabBar");
    auto* teacher = teacherStrip->AddComponent<TeacherTabBar>();
    teacher->_stateEventChannel = &channels.StateEventChannel;
    teacher->_selectedColor = selected;
    teacher->_unselectedColor = unselected;
    // The order of creation is the order on screen: 1, 2, 5, 6, 3, 4. Each field stays tied to its
    // row in TeacherTabBar::Tabs, so moving one of these lines changes where a tab stands, not
    // what it opens.
    teacher->_tab1 = Tab(scene, teacherStrip, "Tab1", "Dashboard", 24);
    teacher->_tab2 = Tab(scene, teacherStrip, "Tab2", "Skills", 24);
    teacher->_tab5 = Tab(scene, teacherStrip, "Tab5", "Guides", 24);
    teacher->_tab6 = Tab(scene, teacherStrip, "Tab6", "Responses", 24);
    teacher->_tab3 = Tab(scene, teacherStrip, "Tab3", "Library", 24);
    teacher->_tab4 = Tab(scene, teacherStrip, "Tab4", "Settings", 24);
    // Paints the tabs with the colours stored above, so both the colours and the tabs have to be
    // set before it.
    teacher->SetAllTabsAsUnselected();

    Engine::SceneObject* studentStrip = Strip(scene, object, "StudentTabBar");
    auto* student = studentStrip->AddComponent<StudentTabBar>();
    student->_stateEventChannel = &channels.StateEventChannel;
    student->_selectedColor = selected;
    student->_unselectedColor = unselected;
    // The smallest size equals the normal one here, so these two captions do not shrink. The third
    // shows the student's name, whose length varies, and may go down to 32.
    student->_tab1 = Tab(scene, studentStrip, "Tab1", "Home", UIStyle::CaptionSize);
    student->_tab2 = Tab(scene, studentStrip, "Tab2", "Tools", UIStyle::CaptionSize);
    student->_tab3 = Tab(scene, studentStrip, "Tab3", "Profile", 32);
    student->SetAllTabsAsUnselected();

    auto* bar = object.AddComponent<TabBar>();
    // The bar keeps addresses taken from channels, so channels must outlive it.
    bar->_tabBarEventChannel = &channels.TabBarEventChannel;
    bar->_studentEventChannel = &channels.StudentEventChannel;
    bar->_databaseListenerEventChannel = &channels.DatabaseListenerEventChannel;
    bar->_teacherTabBar = teacher;
    bar->_studentTabBar = student;
    return bar;
}

void TabBar::Awake()
{
    if (Engine::Guard::Refuses(!_tabBarEventChannel || !_studentEventChannel || !_databaseListenerEventChannel ||
                                   !_teacherTabBar || !_studentTabBar,
                               *this, "the tab bar is not wired"))
        return;
    // The language number is not used: both bars, the hidden one included, look their captions up
    // again.
    Listen(Localization::OnLanguageChanged, [this](int) {
        _teacherTabBar->SetDefaultTexts();
        _studentTabBar->SetDefaultTexts();
    });
    // Each of the three requests sets both bars, so it does not matter which one was showing
    // before.
    Listen(_tabBarEventChannel->OnTeacherRequested, [this] {
        _teacherTabBar->Toggle(true);
        _studentTabBar->Toggle(false);
    });
    Listen(_tabBarEventChannel->OnStudentRequested, [this](const std::string& studentName) {
        // Captioned before it is shown, so the bar does not appear with the previous student's
        // name.
        _studentTabBar->SetTab3Text(studentName);
        _studentTabBar->Toggle(true);
        _teacherTabBar->Toggle(false);
    });
    Listen(_tabBarEventChannel->OnHideRequested, [this] {
        _teacherTabBar->Toggle(false);
        _studentTabBar->Toggle(false);
    });
    // These two select a first tab but leave the bars' visibility as it is; showing a bar takes a
    // separate request.
    Listen(_tabBarEventChannel->OnStudentTab1Requested, [this](Animation animation) { _studentTabBar->Tab1Requested(animation); });
    Listen(_tabBarEventChannel->OnTeacherTab1Requested, [this](Animation animation) { _teacherTabBar->Tab1Requested(animation); });
    Listen(_databaseListenerEventChannel->OnTeacherSet,
           [this](const std::shared_ptr<Teacher>& teacher) { _teacherTabBar->Teacher = teacher; });
    // A null student is passed on too, which makes the student bar let go of the one it held.
    Listen(_studentEventChannel->OnStudentChanged,
           [this](const std::shared_ptr<Student>& student) { _studentTabBar->SetCurrentStudent(student); });
    // Build leaves both strips active, so they are hidden here until a request shows one.
    _teacherTabBar->Toggle(false);
    _studentTabBar->Toggle(false);
}

void TabBar::SetAsLastSibling() { Object().SetAsLastSibling(); }

} // namespace Sprout
