#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/UI/PointerHandlers.h"

namespace Engine {
class CanvasGroup;
class Label;
} // namespace Engine

namespace Sprout::Levels::CrosswordLevelSpace {

// A letter the child can put in the selected square.
class CrosswordLetter : public Engine::Component, public Engine::PointerDownHandler {
public:
    // Set by the template:
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Label* _letterText = nullptr;

    Engine::Event<CrosswordLetter*> OnLetterTapped;

    std::string Letter() const;
    void SetLetter(const std::string& text);
    // Gone from sight, and taps go through.
    void Hide();
    void Show();
    bool IsShown() const;

    void OnPointerDown(Engine::PointerEventData& data) override;
};

} // namespace Sprout::Levels::CrosswordLevelSpace
