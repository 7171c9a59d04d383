/*
 * Builds the area a crossword plays in and makes games inside it on demand. Build lays out a page
 * filling the root and a body inset from its edges, and stores two templates, one for the letter
 * buttons and one for the game. InstantiateGame makes a game under the body and generates its grid
 * before returning it, so the caller can attach listeners at once.
 */
#include "app/Plugins/Levels/CrosswordLevel/Scripts/GameSubview.h"

#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordGame.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLetter.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::CrosswordLevelSpace {

namespace {

// Keeps the body clear of the navigation bar, with one block of spacing below it.
constexpr float Top = UIStyle::NavigationBarHeight + UIStyle::BlockSpacing;
constexpr float Bottom = 90;

// Gives back a recipe, not an object: the lambda runs when a button is made and sets the text and
// canvas group pointers CrosswordLetter declares.
Engine::Template LetterButton()
{
    return {"Letter", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("Letter", parent);
                auto* background = object->AddComponent<Engine::Image>();
                background->SetColor(UIStyle::Primary());
                background->SetCornerRadius(UIStyle::ButtonRadius);
                auto* letter = object->AddComponent<CrosswordLetter>();
                letter->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
                Engine::SceneObject* text = scene.CreateObject("Text", object);
                text->Rect().Stretch();
                // With wrapping off, a wide letter has to shrink to fit, from 64 down to 32 at the
                // least.
                letter->_letterText = WidgetTemplates::AddText(*text, TextStyle{.size = 64, .fitDownTo = 32, .bold = true, .color = UIStyle::OnPrimary(),
                                                                                .alignment = Engine::Alignment::MiddleCenter, .wrapping = false});
                return object;
            }};
}

} // namespace

GameSubview* GameSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = scene.CreateObject("GameSubview", &root);
    page->Rect().Stretch();
    auto* subview = page->AddComponent<GameSubview>();
    Engine::SceneObject* body = scene.CreateObject("Body", page);
    body->Rect().Stretch();
    // Offsets are measured from the stretched edges: the lower left corner moves right and up with
    // positive values, the upper right one left and down, hence the minus signs.
    body->Rect().SetOffsetMin({UIStyle::SideMargin, Bottom});
    body->Rect().SetOffsetMax({-UIStyle::SideMargin, -Top});
    subview->_body = body;
    subview->_letterTemplate = LetterButton();
    subview->_crosswordGameTemplate = CrosswordGame::Template();
    return subview;
}

CrosswordGame* GameSubview::InstantiateGame(GameData& gameData, const std::string& gameKeyPrefix)
{
    CrosswordGame* game = GetScene().InstantiateWith<CrosswordGame>(_crosswordGameTemplate, _body);
    // On null the controller stops its setup and keeps no current game.
    if (Engine::Guard::Refuses(!game, *this, "the crossword template makes no game"))
        return nullptr;
    game->GenerateLevel(gameData, gameKeyPrefix);
    return game;
}

} // namespace Sprout::Levels::CrosswordLevelSpace
