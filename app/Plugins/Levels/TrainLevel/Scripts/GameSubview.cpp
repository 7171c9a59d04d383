/*
 * Builds the game page and creates and destroys what lives on it: the track inside the body, and
 * the travelling pictures inside the track. It holds no rules of the game; GameController asks for
 * the objects, shows or hides the continue button and listens for its tap. A track has to be
 * instantiated before any travelling picture, since the track is the pictures' parent.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/GameSubview.h"

#include "app/Plugins/Levels/TrainLevel/Scripts/MovingItem.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainGame.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/Physics2D/CircleCollider2D.h"
#include "engine/Physics2D/Rigidbody2D.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::TrainLevelSpace {

namespace {

// Height of the continue button above the bottom of the page; Build also uses it to keep the track
// clear of the button.
constexpr float ButtonBottom = 90;
// Size before scaling: GameController doubles it, so a picture is drawn 100 across.
constexpr float ItemSize = 50;
// Small, so that a node hears a picture close to its centre.
constexpr float ItemTriggerRadius = 4;

} // namespace

// Describes a round disc with the picture inside it, plus the body and collider that let track
// nodes notice it.
Engine::Template GameSubview::MovingItemTemplate()
{
    return {"MovingItem", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("MovingItem", parent);
                // Anchored and pivoted at the centre, so its anchored position is measured from
                // the middle of the track, as node positions are. The move tweens rely on both
                // sharing that origin.
                object->Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                object->Rect().SetPivot({0.5f, 0.5f});
                object->Rect().SetSizeDelta({ItemSize, ItemSize});
                auto* disc = object->AddComponent<Engine::Image>();
                disc->SetColor(UIStyle::Surface());
                // Half the size, 25 of 50, rounds the square into a circle.
                disc->SetCornerRadius(ItemSize / 2);
                disc->SetOutline(3, UIStyle::Primary());
                // Neither the disc nor the picture takes taps, so a picture passing over a switch
                // doesn't block it.
                disc->SetRaycastTarget(false);
                Engine::SceneObject* picture = scene.CreateObject("Picture", object);
                picture->Rect().Stretch();
                // Inset by 7 on each side, leaving 36 of the disc's 50 for the picture.
                picture->Rect().SetOffsetMin({7, 7});
                picture->Rect().SetOffsetMax({-7, -7});
                auto* item = object->AddComponent<MovingItem>();
                item->_image = ScreenTemplate::Picture(*picture);
                item->_image->SetRaycastTarget(false);
                // Kinematic, because tweens set its position; gravity and collisions must not push
                // it off the track.
                object->AddComponent<Engine::Rigidbody2D>()->SetType(Engine::Rigidbody2D::BodyType::Kinematic);
                object->AddComponent<Engine::CircleCollider2D>()->SetRadius(ItemTriggerRadius);
                return object;
            }};
}

// Lays out the page under the given root and fills the fields the other methods use. Texts and the
// button's listener are not set here but in SetDefaultTexts and AddListeners.
GameSubview* GameSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = scene.CreateObject("GameSubview", &root);
    page->Rect().Stretch();
    auto* subview = page->AddComponent<GameSubview>();
    Engine::SceneObject* body = scene.CreateObject("Body", page);
    body->Rect().Stretch();
    // The lower edge clears the button and a gap: its bottom offset, its height and the block
    // spacing added up.
    body->Rect().SetOffsetMin({UIStyle::SideMargin / 2, ButtonBottom + UIStyle::ButtonHeight + UIStyle::BlockSpacing});
    // Offsets from the top right corner are negative to go inwards; this leaves room for the
    // navigation bar.
    body->Rect().SetOffsetMax({-UIStyle::SideMargin / 2, -UIStyle::NavigationBarHeight - UIStyle::BlockSpacing});
    subview->_body = body;
    subview->_movingItemTemplate = MovingItemTemplate();
    subview->_validSprite = Engine::Sprite::Load("Pictures/TrainLevel/Valid.svg");
    subview->_invalidSprite = Engine::Sprite::Load("Pictures/TrainLevel/Invalid.svg");
    subview->_btnContinue = WidgetTemplates::ContinueButton(scene, page, ButtonBottom);
    return subview;
}

void GameSubview::SetDefaultTexts()
{
    if (_btnContinue)
        _btnContinue->SetText(Sprout::Localization::GetStringToUpper("continue"));
}

void GameSubview::AddListeners()
{
    // Passed on as the subview's own event, so GameController needn't know the button.
    if (_btnContinue)
        _btnContinue->AddListener([this] { OnContinueSelected.Raise(); });
}

TrainGame* GameSubview::InstantiateGame(const Engine::Template& game)
{
    if (Engine::Guard::Refuses(!_body || !game, *this, "no body or no track"))
        return nullptr;
    // Remembers only the newest track, which is where InstantiateItem puts its pictures. An
    // earlier track has to be destroyed first, as GameController::Setup does.
    _trainGame = GetScene().InstantiateWith<TrainGame>(game, _body);
    return _trainGame;
}

// Does nothing for null, so a teardown without a track needs no check by the caller.
void GameSubview::DestroyTrainGame(TrainGame* game)
{
    if (!game)
        return;
    // Forgotten before it is destroyed, so InstantiateItem refuses instead of using a track that
    // is going away.
    if (game == _trainGame)
        _trainGame = nullptr;
    // Hidden at once: its pictures leave the physics and the screen before it goes.
    game->Object().SetActive(false);
    GetScene().Destroy(&game->Object());
}

void GameSubview::ToogleContinueButton(bool isActive)
{
    if (_btnContinue)
        _btnContinue->Object().SetActive(isActive);
}

MovingItem* GameSubview::InstantiateItem()
{
    if (Engine::Guard::Refuses(!_trainGame || !_movingItemTemplate, *this, "no track or no item template"))
        return nullptr;
    // As a child of the track, the picture shares the nodes' coordinates and is destroyed along
    // with them.
    return GetScene().InstantiateWith<MovingItem>(_movingItemTemplate, &_trainGame->Object());
}

} // namespace Sprout::Levels::TrainLevelSpace
