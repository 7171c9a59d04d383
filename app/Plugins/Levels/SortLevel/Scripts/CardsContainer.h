#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Handle.h"

namespace Sprout::Levels::SortLevelSpace {

class DraggableCard;
class HoveredCard;

// The column of cards, laid out in sibling order; it knows which card is being dragged.
class CardsContainer : public Engine::Component {
public:
    // Set by the template:
    HoveredCard* _hoveredCard = nullptr;

    HoveredCard* GetHoveredCard() const { return _hoveredCard; }
    DraggableCard* ObjectBeingDragged() const { return _objectBeingDragged.Get(); }
    void SetObjectBeingDragged(DraggableCard* card) { _objectBeingDragged = card; }

private:
    Engine::Handle<DraggableCard> _objectBeingDragged;
};

} // namespace Sprout::Levels::SortLevelSpace
