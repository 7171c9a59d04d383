#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordWord.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Template.h"
#include "engine/Core/Vector2.h"

namespace Engine {
class CanvasGroup;
class GridLayoutGroup;
class Sprite;
class VerticalLayoutGroup;
} // namespace Engine

namespace Sprout::Levels::CrosswordLevelSpace {

class CrosswordCell;
class CrosswordLetter;
class CrosswordRow;
class EmptyCell;
class GameData;
class Hint;

// One crossword on show: its grid of rows and squares, its hints and words, and the letters
// offered for the word being filled. Destroying it destroys them all.
class CrosswordGame : public Engine::Component {
public:
    // The smallest letter button, and the letter buttons' spacing: big enough for a child's finger.
    static constexpr float LetterSize = 120;
    static constexpr float LetterSpacing = 30;
    static constexpr float LettersFadeTime = 0.25f;

    struct HintData {
        Hint* hint = nullptr;
        int hintNo = 0;
        // Line index, then character index.
        int line = 0;
        int column = 0;
        // True when the word runs downwards (the line index advancing), false to the right.
        bool isHorizontal = false;
    };

    // Set by the template:
    Engine::VerticalLayoutGroup* _containerVLG = nullptr;
    Engine::SceneObject* _containerRT = nullptr;
    Engine::SceneObject* _lettersRT = nullptr;
    Engine::CanvasGroup* _lettersCanvasGroup = nullptr;
    Engine::GridLayoutGroup* _lettersGLG = nullptr;
    Engine::Template crosswordCell;
    Engine::Template emptyCell;
    Engine::Template hintCell;
    Engine::Template row;
    // The built-in hint pictures: picture i for hint digit i + 1.
    std::vector<std::shared_ptr<Engine::Sprite>> hintImageList;

    Engine::Event<CrosswordCell*> OnCellTapped;
    Engine::Event<const std::string&, std::shared_ptr<Engine::Sprite>> OnHintTapped;
    // A letter typed on a keyboard while nothing else takes the keys (upper-cased).
    Engine::Event<const std::string&> OnLetterTyped;

    // The paths of the built-in hint pictures, in digit order.
    static const std::vector<std::string>& StandardHintPictures();
    // The game, wired, with its own templates.
    static Engine::Template Template();

    // Builds the rows, squares, hints and words of the crossword's entry in the player's
    // language, and fills gameData.Hints with the hint texts ("<prefix>_hint<rank>").
    void GenerateLevel(GameData& gameData, const std::string& gameKeyPrefix);
    // Squares grey, labelled and listening; words linked to their squares and hints.
    void Initialize();
    void SetHints(const std::vector<std::string>& texts);
    // Uncovers each letter square with that chance; 1 uncovers them all.
    void ShowLetterRandomly(float randomRate);
    void SetGridLayout();
    Engine::Routine GridLayoutCoroutine();
    void CreateLetters(const std::vector<std::string>& letters, const Engine::Template& letterTemplate,
                       std::function<void(CrosswordLetter*)> onLetterTapped);
    void DeleteLetters();
    void SetLettersSize(int lettersAmount);

    const std::vector<std::unique_ptr<CrosswordWord>>& Words() const { return _words; }
    const std::vector<CrosswordCell*>& Cells() const { return _crosswordCells; }
    const std::vector<CrosswordRow*>& Rows() const { return _rows; }
    const std::vector<Hint*>& Hints() const { return _hintCells; }
    const std::vector<EmptyCell*>& EmptyCells() const { return _emptyCells; }
    // The letter buttons on offer, in order.
    std::vector<CrosswordLetter*> Letters() const;

    // The letters in a new order: a shuffle that differs from the given order whenever another
    // order exists (letters all alike keep theirs).
    static std::vector<std::string> ShuffledLetters(const std::vector<std::string>& letters);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // Squares as large as the grid's rectangle lets them be.
    void FitCells();
    Engine::Routine LettersLayout(int lettersAmount);

    std::vector<CrosswordRow*> _rows;
    std::vector<CrosswordCell*> _crosswordCells;
    std::vector<std::unique_ptr<CrosswordWord>> _words;
    std::vector<EmptyCell*> _emptyCells;
    std::vector<Hint*> _hintCells;
    std::vector<HintData> _hintDataList;
    std::vector<Engine::Subscription> _cellTaps;
    // The grid's size when its squares were last fitted; none before the first layout.
    std::optional<Engine::Vector2> _fittedTo;
};

} // namespace Sprout::Levels::CrosswordLevelSpace
