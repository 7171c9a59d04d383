/*
 * Presses, moves and releases a simulated mouse or finger and compares the exact order of the
 * events that objects receive. A recorder on each square writes the object's name and the event
 * into one shared log, so the order across two objects can be checked as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI/Image.h"
#include "engine/UI/PointerHandlers.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::PointerEventData;
using Engine::SceneObject;
using Engine::Vector2;

// Writes down every pointer event its object receives.
class Recorder : public Engine::Component, public Engine::PointerEnterHandler, public Engine::PointerExitHandler,
                 public Engine::PointerDownHandler, public Engine::PointerUpHandler,
                 public Engine::PointerClickHandler, public Engine::BeginDragHandler, public Engine::DragHandler,
                 public Engine::DropHandler, public Engine::EndDragHandler {
public:
    // Must be set before the first event arrives, because it is used without a null check.
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin drag"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnDrop(PointerEventData&) override { Write("drop"); }
    void OnEndDrag(PointerEventData&) override { Write("end drag"); }

private:
    void Write(const std::string& event) { log->push_back(Object().Name() + " " + event); }
};

class PointerEventTest : public Testing::SceneTest {
protected:
    SceneObject* Square(const std::string& name, Vector2 position)
    {
        SceneObject* object = Create(name);
        // The squares are 200 wide, so a move of 40 from the centre is still inside.
        object->Rect().SetSizeDelta({200, 200});
        object->Rect().SetAnchoredPosition(position);
        object->AddComponent<Engine::Image>();
        object->AddComponent<Recorder>()->log = &log;
        return object;
    }
    std::vector<std::string> log;
};

TEST_F(PointerEventTest, ADragPastTheThresholdIsDroppedOnWhatIsUnderThePointerBeforeItEnds)
{
    struct Case {
        const char* name;
        int pointerId;
        std::vector<std::string> events;
    };
    // The 15-unit move leaves no entry. The move to 40 gives the begin and the first drag.
    // Crossing over gives exit, enter and another drag, still sent to the source. On release come
    // up, drop and end drag, and no click.
    const std::vector<std::string> drag = {
        "Source enter", "Source down", "Source begin drag", "Source drag", "Source exit", "Target enter",
        "Source drag", "Source up", "Target drop", "Source end drag"};
    std::vector<std::string> touch = drag;
    touch.push_back("Target exit"); // a finger leaves the screen; a mouse stays over the target
    const Case cases[] = {{"mouse", 0, drag}, {"touch", 1, touch}};
    for (const Case& c : cases) {
        log.clear();
        SceneObject* source = Square("Source", {-300, 0});
        SceneObject* target = Square("Target", {300, 0});
        const Vector2 from = host->CenterOf(*source);
        if (c.pointerId == 0)
            host->MoveTo(from); // a mouse hovers before it presses
        // The enter event comes first for both pointers: the mouse causes it by hovering, the
        // finger by pressing.
        host->PressAt(from, c.pointerId);
        host->MoveTo(from + Vector2{15, 0}, c.pointerId); // under the 20-unit threshold
        host->MoveTo(from + Vector2{40, 0}, c.pointerId);
        host->MoveTo(host->CenterOf(*target), c.pointerId);
        host->ReleaseAt(host->CenterOf(*target), c.pointerId);
        EXPECT_EQ(log, c.events) << c.name;
        scene->DestroyImmediate(source);
        scene->DestroyImmediate(target);
        // The mouse is parked in a corner away from both squares, so the next case does not begin
        // with it over one of them.
        host->MoveTo({5, 5});
    }
}

TEST_F(PointerEventTest, AMoveUnderTheThresholdStaysAClick)
{
    SceneObject* button = Square("Button", {0, 0});
    host->PressAt(host->CenterOf(*button), 1);
    // Moving 12 both ways is a distance of about 17, still under the threshold of 20, so no drag
    // begins and the release counts as a click.
    host->MoveTo(host->CenterOf(*button) + Vector2{12, 12}, 1);
    host->ReleaseAt(host->CenterOf(*button) + Vector2{12, 12}, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Button enter", "Button down", "Button up", "Button click", "Button exit"}));
    (void)button;
}

} // namespace
