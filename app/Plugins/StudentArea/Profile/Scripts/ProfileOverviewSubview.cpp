/*
 * Builds the profile page in code and wires its entries. Build stacks the avatar card and three
 * buttons in a scrolling column and stores them in the subview's fields. The other methods work
 * through those fields: Awake pairs each button with the event it raises, SetDefaultTexts pairs it
 * with its caption, and SetAvatarChoices passes the avatar's data to the view on the card.
 */
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileOverviewSubview.h"

#include <utility>

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"
#include "app/Plugins/Avatar/Scripts/AvatarView.h"
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout {

namespace {

using TeacherArea::Settings::SettingsButton;

// Side of the square card, and the base of the band's height.
constexpr float AvatarSize = 520;
constexpr float EntrySpacing = 15;

// The avatar on a white card, as in the designer, centred in a band as high as the card.
Avatar::AvatarView* AvatarFrame(Engine::Scene& scene, Engine::SceneObject* content)
{
    Engine::SceneObject* band = scene.CreateObject("AvatarFrame", content);
    // The band asks for one BlockSpacing more than the card's 520, so the centred card has half of
    // that spacing above it and half below.
    band->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(AvatarSize + UIStyle::BlockSpacing);
    Engine::SceneObject* card = scene.CreateObject("Card", band);
    // Both anchors sit at the band's centre, so the size delta is the card's full size and the
    // card stays square however wide the band is.
    card->Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    card->Rect().SetSizeDelta({AvatarSize, AvatarSize});
    auto* background = card->AddComponent<Engine::Image>();
    background->SetColor(UIStyle::Surface());
    background->SetCornerRadius(UIStyle::PanelRadius);
    // The card is only a backdrop and must not catch touches.
    background->SetRaycastTarget(false);
    return Avatar::AvatarView::Build(scene, card);
}

} // namespace

ProfileOverviewSubview* ProfileOverviewSubview::Build(Engine::Scene& scene, Engine::SceneObject& page)
{
    // The column comes first because its content is the parent of everything below; the order of
    // the calls then gives the order from top to bottom.
    Engine::SceneObject* content = WidgetTemplates::ScrollingColumn(scene, &page, EntrySpacing);

    auto* subview = page.AddComponent<ProfileOverviewSubview>();
    subview->_avatarView = AvatarFrame(scene, content);
    subview->_changeAvatar = SettingsButton::Build(scene, content, "ChangeAvatar", "Pictures/Settings/Avatar.svg", UIStyle::Text());
    subview->_changeLanguage = SettingsButton::Build(scene, content, "ChangeLanguage", "Pictures/Settings/Language.svg", UIStyle::Text());
    subview->_signOut = SettingsButton::Build(scene, content, "SignOut", "Pictures/Settings/SignOut.svg", UIStyle::Text());
    return subview;
}

void ProfileOverviewSubview::Awake()
{
    // The events are passed by address; they are members of this subview, as are the pointers to
    // the buttons that raise them.
    SettingsButton::RaiseOnTouch(
        {{_changeAvatar, &OnChangeAvatarSelected}, {_changeLanguage, &OnChangeLanguageSelected}, {_signOut, &OnSignOutSelected}});
}

void ProfileOverviewSubview::SetDefaultTexts()
{
    Subview::SetDefaultTexts();
    SettingsButton::Caption({{_changeAvatar, "change_avatar"}, {_changeLanguage, "change_language"}, {_signOut, "sign_out"}});
}

void ProfileOverviewSubview::SetAvatarChoices(std::shared_ptr<Avatar::AvatarChoices> choices)
{
    // Null choices are passed on as they are: ProfileState sends null when it has no student.
    if (_avatarView)
        _avatarView->SetAvatar(std::move(choices));
}

} // namespace Sprout
