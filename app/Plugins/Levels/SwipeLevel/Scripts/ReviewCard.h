#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Button;
class Image;
class Label;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::SwipeLevelSpace {

// One cell of a review: a card's picture and name, with an info button, or the cell through
// which the child adds a card of their own.
class ReviewCard : public Engine::Component {
public:
    static constexpr float Width = 465;
    static constexpr float Height = 480;
    // The longest name a child may give a card of their own: it still fits its cell.
    static constexpr int NameLimit = 40;

    // Set by the template:
    Engine::Image* _image = nullptr;
    Engine::Label* _text = nullptr;
    Engine::Button* _addButton = nullptr;
    Engine::Button* _infoButton = nullptr;

    Engine::Event<> OnInfoButtonSelected;

    // The cell both reviews make their cells from.
    static Engine::Template Template();

    // Makes this the add cell: a tap opens the popup where the child names a card, and continue
    // hands the name to onAdded. The popup's title is the level's prefix + "_review_new".
    void SetAddButton(std::function<void(const std::string&)> onAdded, const std::string& gamePrefixTitle);
    void SetText(const std::string& text);
    void SetImage(std::shared_ptr<Engine::Sprite> sprite, const Engine::Color& color);
    void ToggleInfoButton(bool value);

protected:
    void Awake() override;

private:
    void OpenAddPopup();

    // The text typed in this cell's popup since it opened.
    std::string _inputString;
    std::function<void(const std::string&)> _onAdded;
    std::string _gamePrefixTitle;
};

} // namespace Sprout::Levels::SwipeLevelSpace
