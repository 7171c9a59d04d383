/*
 * Lays out the teacher's settings as a scrolling column of cards and turns presses into events.
 * Build creates the cards and stores them in the subview; Awake then links each card to an event
 * of the subview, and SetDefaultTexts gives each its caption. The subview decides nothing itself:
 * SettingsOverviewController subscribes to the events and acts on them.
 */
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsOverviewSubview.h"

#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout::TeacherArea::Settings {

namespace {

// Between two entries of a group, and between two groups.
constexpr float EntrySpacing = 15;
// Keep this at least twice EntrySpacing, or the gap object's height in Build turns negative.
constexpr float GroupSpacing = 45;

} // namespace

// The subview component sits on the page, while the cards are children of the scrolling content.
SettingsOverviewSubview* SettingsOverviewSubview::Build(Engine::Scene& scene, Engine::SceneObject& page)
{
    Engine::SceneObject* content = WidgetTemplates::ScrollingColumn(scene, &page, EntrySpacing);

    auto* subview = page.AddComponent<SettingsOverviewSubview>();
    auto entry = [&](const char* name, const char* picture, const Engine::Color& color = UIStyle::Text()) {
        return SettingsButton::Build(scene, content, name, picture, color);
    };
    // A gap between groups: an empty object that the column spaces like an entry.
    auto gap = [&](const char* name) {
        // The column adds its spacing on both sides of the empty object, so the object supplies
        // only the rest: 45 - 2 * 15 = 15, and 15 + 15 + 15 gives the 45 between groups.
        scene.CreateObject(name, content)->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(GroupSpacing - 2 * EntrySpacing);
    };
    // The order of these calls is the order of the entries on screen, so a new entry belongs
    // inside its group, between the gaps.
    subview->_changeLanguage = entry("ChangeLanguage", "Pictures/Settings/Language.svg");
    subview->_dataLoad = entry("DataLoad", "Pictures/Settings/Download.svg");
    gap("Gap1");
    subview->_opinion = entry("Opinion", "Pictures/Settings/Opinion.svg");
    subview->_share = entry("Share", "Pictures/Settings/Share.svg");
    subview->_about = entry("About", "Pictures/Settings/About.svg");
    subview->_terms = entry("Terms", "Pictures/Settings/Terms.svg");
    subview->_privacy = entry("Privacy", "Pictures/Settings/Privacy.svg");
    gap("Gap2");
    subview->_signOut = entry("SignOut", "Pictures/Settings/SignOut.svg");
    subview->_deleteAccount = entry("DeleteAccount", "Pictures/Settings/DeleteAccount.svg", UIStyle::Incorrect());
    return subview;
}

void SettingsOverviewSubview::Awake()
{
    // Reads the fields that Build sets; one still null is skipped silently and its entry would
    // never raise anything. The events are members, so their addresses hold as long as the subview
    // does. The order of the pairs does not matter.
    SettingsButton::RaiseOnTouch({
        {_changeLanguage, &OnChangeLanguageSelected}, {_opinion, &OnOpinionSelected},   {_share, &OnShareSelected},
        {_about, &OnAboutSelected},                   {_terms, &OnTermsSelected},       {_privacy, &OnPrivacySelected},
        {_signOut, &OnSignOutSelected},               {_dataLoad, &OnDownloadAllDataLoadSelected},
        {_deleteAccount, &OnUserDeleteSelected},
    });
}

void SettingsOverviewSubview::SetDefaultTexts()
{
    Subview::SetDefaultTexts();
    // Captions are resolved here and not in Build, so running this again puts the list into a
    // newly chosen language.
    SettingsButton::Caption({
        {_changeLanguage, "change_language"}, {_opinion, "opinion_counts"},       {_share, "share_adventure"},
        {_about, "about"},                    {_terms, "terms_and_conditions"},   {_privacy, "privacy_protection"},
        {_signOut, "sign_out"},               {_dataLoad, "data_load"},           {_deleteAccount, "delete_account"},
    });
}

} // namespace Sprout::TeacherArea::Settings
