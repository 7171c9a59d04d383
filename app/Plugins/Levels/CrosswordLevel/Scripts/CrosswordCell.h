#pragma once

#include <string>

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/UI/PointerHandlers.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Sprout::Levels::CrosswordLevelSpace {

class CrosswordWord;

// A letter square. Its colour tells its state: grey outside the word being filled, white in it
// (and once found), green where the next letter goes.
class CrosswordCell : public Engine::Component, public Engine::PointerDownHandler {
public:
    static Engine::Color Grey();
    static Engine::Color White();
    static Engine::Color Green();

    // Set by the template:
    Engine::Label* _text = nullptr;
    Engine::Image* _backgroundImage = nullptr;
    // A space square: uncovered and white from the start, never asked for.
    bool _isASpace = false;

    Engine::Event<CrosswordCell*> OnCellTapped;
    // Found or revealed.
    bool IsUncovered = false;
    // The word being filled through this square, and the one crossing it there (or null).
    CrosswordWord* Word = nullptr;
    CrosswordWord* Word2 = nullptr;

    Engine::Label* Text() const { return _text; }
    bool IsASpace() const { return _isASpace; }
    // Upper-cased.
    std::string Letter() const;

    void OnPointerDown(Engine::PointerEventData& data) override;
    void ToggleText(bool value);
    // Keeps the letter upper-cased, shows it and names the square after it.
    void UpdateLetter(const std::string& letter);
    void Correct();
    void SelectCell();
    void UnselectCell();
    void Highlight();
    // The background's colour now (tests read the square's state from it).
    Engine::Color Colour() const;

protected:
    void Start() override;

private:
    void SetColour(const Engine::Color& colour);

    std::string _letter;
};

} // namespace Sprout::Levels::CrosswordLevelSpace
