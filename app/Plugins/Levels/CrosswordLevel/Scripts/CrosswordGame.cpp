/*
 * Builds the crossword grid and the strip of letters below it, and passes taps and typed letters
 * on as events. GenerateLevel makes rows, squares, hints and words from the localized grid;
 * Initialize then relays their taps and paints the squares grey, so ShowLetterRandomly has to come
 * after it. Sizes depend on the laid-out container, so both the grid and the letters are sized in
 * routines that wait for the end of the frame. Hint cells, hint texts and words share one index,
 * the hint order.
 */
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordGame.h"

#include <algorithm>
#include <cmath>

#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordCell.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLetter.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordRow.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/EmptyCell.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/GameData.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/Hint.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/KeyboardNavigation.h"
#include "engine/UI/Label.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::Levels::CrosswordLevelSpace {

namespace {

constexpr float CellSpacing = 8;
constexpr float CellRadius = 16;
// Room for two lines of full-size letters and the gap between them, the most lines LettersLayout
// plans for.
constexpr float LettersHeight = 2 * CrosswordGame::LetterSize + CrosswordGame::LetterSpacing;
// Where the squares start before the first layout: small, so that nothing overflows meanwhile.
constexpr float StartCellSize = 10;

// The text may shrink from 90 to 32 to fit its square, since FitCells decides the square's size
// only at run time.
Engine::Label* CellLabel(Engine::SceneObject& cell, const Engine::Color& colour)
{
    Engine::SceneObject* text = cell.GetScene().CreateObject("Text", &cell);
    text->Rect().Stretch();
    Engine::Label* label = WidgetTemplates::AddText(
        *text, TextStyle{.size = 90, .fitDownTo = 32, .bold = true, .color = colour, .alignment = Engine::Alignment::MiddleCenter, .wrapping = false});
    return label;
}

Engine::Template CellTemplate()
{
    return {"CrosswordCell", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("CrosswordCell", parent);
                auto* background = object->AddComponent<Engine::Image>();
                background->SetCornerRadius(CellRadius);
                background->SetColor(CrosswordCell::Grey());
                auto* cell = object->AddComponent<CrosswordCell>();
                cell->_backgroundImage = background;
                cell->_text = CellLabel(*object, UIStyle::Text());
                return object;
            }};
}

// A blank still takes a place in its row, which keeps the letters of different rows in line and
// the column count right.
Engine::Template EmptyCellTemplate()
{
    return {"EmptyCell", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::SceneObject* object = scene.CreateObject("EmptyCell", parent);
                object->AddComponent<EmptyCell>();
                return object;
            }};
}

Engine::Template HintTemplate()
{
    return {"Hint", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("Hint", parent);
                auto* background = object->AddComponent<Engine::Image>();
                background->SetCornerRadius(CellRadius);
                background->SetColor(UIStyle::Surface());
                background->SetOutline(6, UIStyle::Primary());
                auto* hint = object->AddComponent<Hint>();
                hint->_button = object->AddComponent<Engine::Button>();
                Engine::SceneObject* picture = scene.CreateObject("Picture", object);
                picture->Rect().Stretch();
                // The inset of 12 keeps the picture clear of the 6 wide outline.
                picture->Rect().SetOffsetMin({12, 12});
                picture->Rect().SetOffsetMax({-12, -12});
                hint->_image = ScreenTemplate::Picture(*picture);
                // The picture covers the button, so it must let taps through.
                hint->_image->SetRaycastTarget(false);
                return object;
            }};
}

Engine::Template RowTemplate()
{
    return {"CrosswordRow", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("CrosswordRow", parent);
                auto* grid = object->AddComponent<Engine::GridLayoutGroup>();
                grid->SetSpacing({CellSpacing, CellSpacing});
                // One fixed line per row object: squares that are too wide overflow instead of
                // wrapping to a second line.
                grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
                grid->SetConstraintCount(1);
                grid->SetChildAlignment(Engine::Alignment::MiddleCenter);
                auto* rowComponent = object->AddComponent<CrosswordRow>();
                rowComponent->_gridLayoutGroup = grid;
                return object;
            }};
}

} // namespace

const std::vector<std::string>& CrosswordGame::StandardHintPictures()
{
    // The list is built on the first call and then shared. Place 0 holds the picture for hint 1,
    // so a lookup takes the hint number minus 1.
    static const std::vector<std::string> pictures = [] {
        std::vector<std::string> paths;
        for (int digit = 1; digit <= 9; ++digit)
            paths.push_back("Pictures/CrosswordLevel/Hint" + std::to_string(digit) + ".svg");
        return paths;
    }();
    return pictures;
}

Engine::Template CrosswordGame::Template()
{
    return {"CrosswordGame", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("CrosswordGame", parent);
                object->Rect().Stretch();
                auto* game = object->AddComponent<CrosswordGame>();

                Engine::SceneObject* container = scene.CreateObject("Grid", object);
                container->Rect().Stretch();
                // Leaves the bottom strip to the letters, with a block's spacing between the two.
                container->Rect().SetOffsetMin({0, LettersHeight + UIStyle::BlockSpacing});
                auto* column = container->AddComponent<Engine::VerticalLayoutGroup>();
                column->SetSpacing(CellSpacing);
                // The column places the rows without resizing them; their size comes from the
                // squares that FitCells sets.
                column->SetChildControl(false, false);
                column->SetChildForceExpand(false, false);
                column->SetChildAlignment(Engine::Alignment::MiddleCenter);
                game->_containerRT = container;
                game->_containerVLG = column;

                Engine::SceneObject* letters = scene.CreateObject("Letters", object);
                letters->Rect().SetAnchors({0, 0}, {1, 0});
                letters->Rect().SetPivot({0.5f, 0});
                letters->Rect().SetSizeDelta({0, LettersHeight});
                auto* grid = letters->AddComponent<Engine::GridLayoutGroup>();
                grid->SetCellSize({LetterSize, LetterSize});
                grid->SetSpacing({LetterSpacing, LetterSpacing});
                grid->SetChildAlignment(Engine::Alignment::MiddleCenter);
                game->_lettersRT = letters;
                game->_lettersGLG = grid;
                game->_lettersCanvasGroup = letters->AddComponent<Engine::CanvasGroup>();
                // The letters start invisible and are faded in by LettersLayout once they have
                // their size.
                game->_lettersCanvasGroup->SetAlpha(0);

                game->crosswordCell = CellTemplate();
                game->emptyCell = EmptyCellTemplate();
                game->hintCell = HintTemplate();
                game->row = RowTemplate();
                for (const std::string& path : StandardHintPictures()) {
                    auto sprite = Engine::Sprite::Load(path);
                    if (!sprite)
                        Engine::Log::Error("The built-in hint picture " + path + " cannot be read");
                    // A picture that cannot be read still takes its place as null. Skipping it
                    // would shift the later pictures to the wrong hint numbers.
                    game->hintImageList.push_back(std::move(sprite));
                }
                return object;
            }};
}

void CrosswordGame::Start()
{
    Listen(Engine::EventSystem::OnUnclaimedKey, [this](const Engine::KeyInput& input) {
        // Not while a popup holds the keyboard over the grid.
        if (!Engine::KeyboardNavigation::InActiveScope(Object()) || input.control)
            return;
        // A key press without text falls back to the key's name, so a letter key still counts.
        std::string text = input.text.empty() ? std::string(Engine::KeyName(input.key)) : input.text;
        // Lets through just single characters that have an upper and a lower case. "a" goes out as
        // "A"; "Enter" is longer than its first character, and "7" is the same in both cases, so
        // both are dropped.
        if (text.empty() || Engine::Text::FirstCharacter(text) != text || Engine::Text::ToUpper(text) == Engine::Text::ToLower(text))
            return;
        OnLetterTyped.Raise(Engine::Text::ToUpper(text));
    });
}

// Works in two passes: the first creates the squares row by row and collects the hints as they are
// met, the second puts the hints in order and gives each its text and word. A template that makes
// nothing ends the work early, with the lists filled only up to that point.
void CrosswordGame::GenerateLevel(GameData& gameData, const std::string& gameKeyPrefix)
{
    // The lists are emptied before the grid is checked, so a refused grid does not leave them
    // pointing at squares of the one before. Apart from the words, they hold plain pointers to
    // objects of the scene.
    _rows.clear();
    _crosswordCells.clear();
    _words.clear();
    _emptyCells.clear();
    _hintCells.clear();
    _hintDataList.clear();
    _cellTaps.clear();
    if (Engine::Guard::Refuses(gameData._localizedGames.empty(), *this, "the crossword has no grid"))
        return;
    const GameLocalized& game = gameData.GetLocalizedGame();
    const CrosswordGrid& grid = game.Grid;
    const auto& pictures = game.HintType == BaseHintType::Custom ? game.HintSprites : hintImageList;

    // A table by line and column, through which the second pass finds the squares of a word. Hints
    // and blanks stay null in it. No row may hold more squares than grid.Width, or the writes
    // below would leave the table.
    std::vector<std::vector<CrosswordCell*>> cells(grid.Rows.size(), std::vector<CrosswordCell*>(static_cast<std::size_t>(grid.Width)));
    for (std::size_t r = 0; r < grid.Rows.size(); ++r) {
        Engine::SceneObject* rowObject = GetScene().Instantiate(row, _containerRT);
        CrosswordRow* rowComponent = rowObject ? rowObject->GetComponent<CrosswordRow>() : nullptr;
        if (Engine::Guard::Refuses(!rowComponent, *this, "the row template makes no row"))
            return;
        for (std::size_t c = 0; c < grid.Rows[r].size(); ++c) {
            const CrosswordGrid::Cell& square = grid.Rows[r][c];
            if (square.Kind == CrosswordGrid::CellKind::Empty) {
                if (Engine::SceneObject* made = GetScene().Instantiate(emptyCell, rowObject))
                    _emptyCells.push_back(made->GetComponent<EmptyCell>());
            } else if (square.Kind == CrosswordGrid::CellKind::Letter) {
                CrosswordCell* cell = GetScene().InstantiateWith<CrosswordCell>(crosswordCell, rowObject);
                if (Engine::Guard::Refuses(!cell, *this, "the square template makes no square"))
                    return;
                cell->UpdateLetter(square.Letter);
                _crosswordCells.push_back(cell);
                // _crosswordCells lists the letters in reading order, while this entry keeps the
                // place in the grid.
                cells[r][c] = cell;
            } else {
                Hint* hint = GetScene().InstantiateWith<Hint>(hintCell, rowObject);
                if (Engine::Guard::Refuses(!hint, *this, "the hint template makes no hint"))
                    return;
                hint->Object().SetName("Hint" + std::to_string(square.HintNo));
                // The reader checked every digit against its pictures.
                const auto index = static_cast<std::size_t>(square.HintNo - 1);
                // Hint number 1 takes picture 0. A number of 0 would wrap round to a huge unsigned
                // index, fail the comparison and leave the hint without a picture, as does a
                // number beyond the list.
                if (hint->_image)
                    hint->_image->SetSprite(index < pictures.size() ? pictures[index] : nullptr);
                // The hint is stored in reading order with its digit; the direction is a
                // placeholder until the second pass.
                _hintDataList.push_back({hint, square.HintNo, static_cast<int>(r), static_cast<int>(c), false});
            }
        }
        _rows.push_back(rowComponent);
    }

    // The grid lists its hints in hint order already; the squares found here follow it.
    std::stable_sort(_hintDataList.begin(), _hintDataList.end(), [](const HintData& a, const HintData& b) { return a.hintNo < b.hintNo; });
    // The texts are handed back through gameData, so those of an earlier run must go first.
    gameData.Hints.clear();
    // Pairs by position after the sort: digits met as 2, 1, 3 become 1, 2, 3 and then match
    // grid.Hints 0, 1 and 2. If the two lists differ in length, the surplus gets no word.
    for (std::size_t k = 0; k < grid.Hints.size() && k < _hintDataList.size(); ++k) {
        const CrosswordGrid::Hint& found = grid.Hints[k];
        HintData& data = _hintDataList[k];
        data.isHorizontal = found.RunsDown;
        // Keys count from 1: with the prefix "animals", k = 0 gives "animals_hint1".
        gameData.Hints.push_back(Sprout::Localization::GetString(Engine::Text::Format("{0}_hint{1}", {gameKeyPrefix, static_cast<int>(k + 1)})));
        _hintCells.push_back(data.hint);
        std::vector<CrosswordCell*> wordCells;
        // Positions must name letter squares, since any other place in the table is null. Where
        // two words cross, both receive the same square object.
        for (const CrosswordGrid::Position& position : found.Word)
            wordCells.push_back(cells[static_cast<std::size_t>(position.Line)][static_cast<std::size_t>(position.Column)]);
        auto word = std::make_unique<CrosswordWord>();
        word->CreateWord(data.hint, std::move(wordCells));
        _words.push_back(std::move(word));
    }
}

// Needs the squares and words of GenerateLevel. The old subscriptions are dropped first, so that a
// second call does not relay a tap twice.
void CrosswordGame::Initialize()
{
    _cellTaps.clear();
    for (CrosswordCell* cell : _crosswordCells) {
        _cellTaps.push_back(cell->OnCellTapped.Subscribe([this](CrosswordCell* tapped) { OnCellTapped.Raise(tapped); }));
        if (cell->Text())
            cell->Text()->SetText(cell->Letter());
        // Paints the square grey whether or not it is uncovered, so uncovering letters before this
        // call would lose their white.
        cell->UnselectCell();
    }
    for (const auto& word : _words) {
        word->Initialize([this](const std::string& text, std::shared_ptr<Engine::Sprite> picture) { OnHintTapped.Raise(text, std::move(picture)); });
    }
}

void CrosswordGame::SetHints(const std::vector<std::string>& texts)
{
    // Texts are matched by hint order. Extra texts are ignored, and a hint without one keeps what
    // it had and logs a warning.
    for (std::size_t i = 0; i < _hintCells.size(); ++i) {
        if (i < texts.size())
            _hintCells[i]->Text = texts[i];
        else
            Engine::Log::Warning("Not enough hint texts");
    }
}

// Draws for each square on its own, so the rate is a chance and not an exact share: at 0.3 a draw
// of 0.25 uncovers the square and one of 0.3 does not. A rate of 0 uncovers nothing.
void CrosswordGame::ShowLetterRandomly(float randomRate)
{
    for (CrosswordCell* cell : _crosswordCells) {
        // A draw may be exactly 1: a rate of 1 still uncovers everything.
        const float draw = Engine::Random::Value();
        if (randomRate >= 1 || draw < randomRate) {
            // Correct marks and paints the square but leaves the text hidden, so both calls are
            // needed.
            cell->ToggleText(true);
            cell->Correct();
        }
    }
}

void CrosswordGame::SetGridLayout() { StartRoutine(GridLayoutCoroutine()); }

Engine::Routine CrosswordGame::GridLayoutCoroutine()
{
    for (CrosswordRow* rowComponent : _rows)
        rowComponent->SetCellSize(StartCellSize);
    // The container's size is read only after this frame's layout, with the small squares in
    // place.
    co_await Engine::EndOfFrame{};
    FitCells();
}

// Finds the largest square that fits both ways. In a container of 500 by 300 without padding, with
// 5 columns, 4 rows and spacing 8, the width allows (500 - 32) / 5 = 93.6 and the height (300 -
// 24) / 4 = 69, so the side is 69.
void CrosswordGame::FitCells()
{
    if (_rows.empty() || !_containerRT || !_containerVLG)
        return;
    // The first row stands for all of them, so rows need equal numbers of children, blanks and
    // hints included. The check on _rows above ensures that there is a first child.
    const auto columns = static_cast<float>(_containerRT->Children().front()->Children().size());
    const auto rows = static_cast<float>(_containerRT->Children().size());
    if (columns <= 0 || rows <= 0)
        return;
    const Engine::Vector2 size = _containerRT->Rect().Size();
    const Engine::Padding& padding = _containerVLG->GetPadding();
    const float spacing = _containerVLG->Spacing();
    const float w = (size.x - padding.Horizontal() - spacing * (columns - 1)) / columns;
    const float h = (size.y - padding.Vertical() - spacing * (rows - 1)) / rows;
    // A container too small for its gaps would give a negative side; 1 is the floor.
    const float s = std::max(1.0f, std::min(w, h));
    for (CrosswordRow* rowComponent : _rows)
        rowComponent->SetCellSize(s);
    // Remembered so that LateUpdate can tell when the container has changed.
    _fittedTo = size;
}

// _fittedTo has no value before the first fit, which leaves the first sizing to
// GridLayoutCoroutine. Afterwards the squares are recomputed only when the size differs.
void CrosswordGame::LateUpdate()
{
    // A window that changes shape gives the grid another height: the squares follow.
    if (_fittedTo && _containerRT && _containerRT->Rect().Size() != *_fittedTo)
        FitCells();
}

// Replaces the strip with shuffled buttons. They stay invisible until LettersLayout fades them in,
// so if the template fails and the method returns early, the letters made so far do not show.
void CrosswordGame::CreateLetters(const std::vector<std::string>& letters, const Engine::Template& letterTemplate,
                                  std::function<void(CrosswordLetter*)> onLetterTapped)
{
    DeleteLetters();
    for (const std::string& letter : ShuffledLetters(letters)) {
        CrosswordLetter* button = GetScene().InstantiateWith<CrosswordLetter>(letterTemplate, _lettersRT);
        if (Engine::Guard::Refuses(!button, *this, "the letter template makes no letter"))
            return;
        button->SetLetter(letter);
        // The callback is copied into the listener, since the parameter is gone by the time a
        // letter is tapped. It may be empty.
        button->Listen(button->OnLetterTapped, [onLetterTapped](CrosswordLetter* tapped) {
            if (onLetterTapped)
                onLetterTapped(tapped);
        });
    }
    SetLettersSize(static_cast<int>(letters.size()));
}

void CrosswordGame::DeleteLetters()
{
    // Hidden at once, so the next set of letters is not seen before it has its size.
    if (_lettersCanvasGroup)
        _lettersCanvasGroup->SetAlpha(0);
    if (_lettersRT)
        GetScene().DestroyChildren(_lettersRT);
}

void CrosswordGame::SetLettersSize(int lettersAmount) { StartRoutine(LettersLayout(lettersAmount)); }

Engine::Routine CrosswordGame::LettersLayout(int lettersAmount)
{
    // The width is known only after the layout of this frame.
    co_await Engine::EndOfFrame{};
    if (!_containerRT || !_lettersGLG || !_lettersCanvasGroup)
        co_return;
    const float width = _containerRT->Rect().Size().x;
    const float pad = _lettersGLG->GetPadding().Horizontal();
    const float sx = _lettersGLG->Spacing().x;
    // n letters need n sizes but only n - 1 gaps, so one gap is added to the width before
    // dividing. If letters were 100 wide with gaps of 10, a width of 540 without padding would
    // hold 550 / 110 = 5.
    const int perRow = static_cast<int>(std::floor((width - pad + sx) / (sx + LetterSize)));
    // When two lines of full-size letters are not enough, the letters shrink until two lines do
    // hold them. With 5 to a line, 10 letters keep their size and 13 shrink.
    if (2 * perRow < lettersAmount) {
        _lettersGLG->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
        _lettersGLG->SetConstraintCount(2);
        // Rounded up, so that an odd count puts its extra letter in the longer line: 13 letters
        // need 7 columns.
        const float k = std::ceil(static_cast<float>(lettersAmount) * 0.5f);
        // The width left after k - 1 gaps, shared by k letters. In the example above, (540 + 10 -
        // 70) / 7 is about 68.6, and 7 such letters with 6 gaps fill the 540 again.
        const float q = (width - pad + sx - k * sx) / k;
        _lettersGLG->SetCellSize({q, q});
    } else {
        // Undoes the two-line constraint that a larger set may have left on the same layout group.
        _lettersGLG->SetConstraint(Engine::GridLayoutGroup::Constraint::Flexible);
        _lettersGLG->SetCellSize({LetterSize, LetterSize});
    }
    Engine::Tweens::Fade(*_lettersCanvasGroup, 1, LettersFadeTime)->SetOwner(this);
}

std::vector<CrosswordLetter*> CrosswordGame::Letters() const
{
    std::vector<CrosswordLetter*> letters;
    if (!_lettersRT)
        return letters;
    for (Engine::SceneObject* child : _lettersRT->Children()) {
        // Letters removed by DeleteLetters can still be listed as children while they are being
        // destroyed; they are left out here.
        if (auto* letter = child->GetComponent<CrosswordLetter>(); letter && !child->IsBeingDestroyed())
            letters.push_back(letter);
    }
    return letters;
}

// Shuffles a copy by swapping each place, from the last down to the second, with a drawn place.
// The result differs from the input whenever the letters allow it, so the answer is not shown in
// its given order. Empty and single-letter lists pass through unchanged.
std::vector<std::string> CrosswordGame::ShuffledLetters(const std::vector<std::string>& letters)
{
    std::vector<std::string> shuffled = letters;
    for (std::size_t i = shuffled.size(); i > 1; --i)
        std::swap(shuffled[i - 1], shuffled[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(i)))]);
    if (shuffled != letters)
        return shuffled;
    // The draw gave the same order back: swap the first letter with the first one unlike it.
    // Letters all alike have no other order.
    for (std::size_t j = 1; j < shuffled.size(); ++j) {
        // For A, A, B that came back unchanged, the first unlike letter is at 2, and the swap
        // gives B, A, A. Swapping with an equal letter would change nothing.
        if (shuffled[j] != shuffled[0]) {
            std::swap(shuffled[0], shuffled[j]);
            break;
        }
    }
    return shuffled;
}

} // namespace Sprout::Levels::CrosswordLevelSpace
