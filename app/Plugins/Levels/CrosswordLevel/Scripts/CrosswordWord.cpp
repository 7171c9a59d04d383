/*
 * Keeps one word's squares in reading order and tells what is left to find in it. CreateWord
 * stores the hint and squares, then Initialize links the squares back to the word. Progress is
 * read from the squares' own IsUncovered flags, so two crossing words agree about a shared square
 * without telling each other.
 */
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordWord.h"

#include <algorithm>

#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordCell.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/Hint.h"
#include "engine/Core/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::CrosswordLevelSpace {

void CrosswordWord::CreateWord(Hint* hint, std::vector<CrosswordCell*> wordCell)
{
    _hint = hint;
    _word = std::move(wordCell);
}

void CrosswordWord::Initialize(HintTapped onHintTapped)
{
    for (CrosswordCell* cell : _word) {
        // The order in which words are initialised decides which one becomes Word, the word a tap
        // selects first, and which becomes Word2.
        if (!cell->Word)
            cell->Word = this;
        else
            cell->Word2 = this;
    }
    if (!_hint || !_hint->_button)
        return;
    std::shared_ptr<Engine::Sprite> picture = _hint->_image ? _hint->_image->GetSprite() : nullptr;
    // The handle makes a tap do nothing once the hint is destroyed.
    const Engine::Handle<Hint> hint(_hint);
    _hintTap = _hint->_button->OnClick.Subscribe([hint, picture, onHintTapped] {
        if (hint && onHintTapped)
            onHintTapped(hint->Text, picture);
    });
}

bool CrosswordWord::IsCompleted() const
{
    return std::all_of(_word.begin(), _word.end(), [](const CrosswordCell* cell) { return cell->IsUncovered; });
}

CrosswordCell* CrosswordWord::GetNextCell() const
{
    for (CrosswordCell* cell : _word) {
        if (!cell->IsUncovered)
            return cell;
    }
    return nullptr;
}

void CrosswordWord::Highlight()
{
    if (_hint)
        _hint->MakeHintBlink();
    for (CrosswordCell* cell : _word)
        cell->Highlight();
}

void CrosswordWord::Unselect()
{
    for (CrosswordCell* cell : _word) {
        if (!cell->IsASpace())
            cell->UnselectCell();
    }
}

std::vector<std::string> CrosswordWord::GetRemainingLetters() const
{
    // BOOK with only B uncovered gives O, O, K: a repeated letter counts once for each square that
    // needs it.
    std::vector<std::string> letters;
    for (const CrosswordCell* cell : _word) {
        if (!cell->IsUncovered && !cell->IsASpace())
            letters.push_back(cell->Letter());
    }
    return letters;
}

std::string CrosswordWord::ToString() const
{
    std::string text;
    // BOOK with only B uncovered logs as "word B___".
    for (const CrosswordCell* cell : _word)
        text += cell->IsUncovered ? cell->Letter() : "_";
    return "word " + (text.empty() ? std::string("(none)") : text);
}

} // namespace Sprout::Levels::CrosswordLevelSpace
