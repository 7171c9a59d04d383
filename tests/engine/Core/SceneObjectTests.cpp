/*
 * Drives a test scene and reads back the order in which components receive their lifecycle steps.
 * Recorder components append to one shared list, which the fixture empties before each test and
 * which some tests empty again to look at one phase alone. Frames are advanced by hand with
 * host->Step, so a test can inspect the state between a request and the end of the frame, when
 * destroyed objects go. Later tests cover reparenting, lookup, templates and refused calls, judged
 * by the log and the resulting tree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::Component;
using Engine::SceneObject;

// Shared by all recorders, so that the order between different objects can be compared and not
// just the order within one.
std::vector<std::string> calls;

// Records every lifecycle step it receives as "name.Step".
class Recorder : public Component {
public:
    explicit Recorder(std::string name, int order = 0) : _name(std::move(name)), _order(order) {}
    int ExecutionOrder() const override { return _order; }

protected:
    void Awake() override { calls.push_back(_name + ".Awake"); }
    void OnEnable() override { calls.push_back(_name + ".OnEnable"); }
    void Start() override { calls.push_back(_name + ".Start"); }
    void Update() override { calls.push_back(_name + ".Update"); }
    void LateUpdate() override { calls.push_back(_name + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(_name + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(_name + ".OnDestroy"); }

private:
    std::string _name;
    int _order;
};

class SceneObjectTest : public Testing::SceneTest {
protected:
    // The list outlives a single test while the fixture is built anew for each, so clearing here
    // keeps the steps of one test out of the next.
    SceneObjectTest() { calls.clear(); }
};

TEST_F(SceneObjectTest, BuildRunsCreationStepsByExecutionOrderThenStartBeforeFirstUpdate)
{
    {
        // Holds back the creation steps until the closing brace, which lets all three components
        // be sorted before the first Awake.
        Engine::Scene::BuildScope build(*scene);
        Create("a")->AddComponent<Recorder>("a", 0);
        Create("b")->AddComponent<Recorder>("b", -10);
        Create("c")->AddComponent<Recorder>("c", -1);
        EXPECT_TRUE(calls.empty()) << "nothing runs before the build ends";
    }
    // Lower orders come first: b at -10, c at -1, a at 0. Awake and OnEnable run as a pair for one
    // component before the next begins.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable", "a.Awake", "a.OnEnable"}));
    calls.clear();
    host->Step();
    // Frame steps go phase by phase: all Starts, then all Updates, then all LateUpdates. Within a
    // phase the expected order is a, b, c, the order of creation, and not the execution order seen
    // above.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update",
                                               "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(SceneObjectTest, InactiveObjectWaitsForActivationBeforeItsCreationStep)
{
    SceneObject* parent = Create("parent");
    // Must come before the child gets its recorder. The child would otherwise be active when the
    // component is added.
    parent->SetActive(false);
    SceneObject* child = Create("child", parent);
    child->AddComponent<Recorder>("child");
    host->Step();
    EXPECT_TRUE(calls.empty());

    // No frame is stepped here: activating the parent runs the waiting Awake and OnEnable within
    // the call itself.
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    EXPECT_TRUE(child->ActiveInHierarchy());
    parent->SetActive(false);
    EXPECT_EQ(calls.back(), "child.OnDisable");
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag stays set while an ancestor is inactive; ActiveInHierarchy is the one
    // that takes the ancestors into account.
    EXPECT_TRUE(child->ActiveSelf());
}

TEST_F(SceneObjectTest, DestroyIsDeferredToTheEndOfTheFrameAndEndsHandlesSubscriptionsRoutines)
{
    SceneObject* object = Create("doomed");
    auto* recorder = object->AddComponent<Recorder>("r");
    Engine::Event<int> event;
    int heard = 0;
    // The subscription belongs to the recorder, so the test keeps nothing to unsubscribe with and
    // the end of the component must end it.
    recorder->Listen(event, [&](int value) { heard += value; });
    Engine::Handle<SceneObject> handle(object);
    Engine::Handle<Recorder> componentHandle(recorder);

    int ticks = 0;
    // The counter is passed as a parameter, not captured. A coroutine keeps its parameters in its
    // own frame, but captures live in the lambda object, which is a temporary gone after this
    // statement, before the routine resumes.
    recorder->StartRoutine([](int* counter) -> Engine::Routine {
        for (;;) {
            ++*counter;
            co_await Engine::NextFrame{};
        }
    }(&ticks));
    host->Step();
    const int ticksBefore = ticks;

    scene->Destroy(object);
    EXPECT_TRUE(handle) << "still there until the end of the frame";
    host->Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(calls.back(), "r.OnDestroy");

    event.Raise(5);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(event.HasSubscribers());
    host->Step(3);
    // One more tick is allowed because the routine may still run in the frame at whose end its
    // owner is destroyed.
    EXPECT_LE(ticks, ticksBefore + 1) << "the routine stops with its owner";
}

TEST_F(SceneObjectTest, DestroyChildrenEndsEveryChildLastFirstAndKeepsTheParent)
{
    SceneObject* parent = Create("list");
    for (const char* name : {"a", "b", "c"})
        scene->CreateObject(name, parent)->AddComponent<Recorder>(name);
    // Lets the recorders go through their creation steps and first frame, so that the list cleared
    // next holds what follows the destroy request.
    host->Step();
    calls.clear();

    scene->DestroyChildren(parent);
    EXPECT_EQ(parent->Children().size(), 3u) << "still there until the end of the frame";
    host->Step();
    EXPECT_TRUE(parent->Children().empty());
    EXPECT_TRUE(scene->Contains(parent));
    std::vector<std::string> destroyed;
    // The children live through one more frame after the request, so other steps may be recorded
    // too; the filter keeps the destruction order alone.
    for (const std::string& call : calls) {
        if (call.ends_with(".OnDestroy"))
            destroyed.push_back(call);
    }
    EXPECT_EQ(destroyed, (std::vector<std::string>{"c.OnDestroy", "b.OnDestroy", "a.OnDestroy"}));
}

TEST_F(SceneObjectTest, ReparentingKeepsLocalLayoutAndSiblingOrder)
{
    SceneObject* a = Create("a");
    SceneObject* b = Create("b");
    SceneObject* c = Create("c");
    a->Rect().SetAnchoredPosition({10, 20});
    a->Rect().SetSizeDelta({30, 40});
    // Only the place in the tree changes: position (10, 20) and size (30, 40) are relative to the
    // parent and stay as numbers, so the object may appear elsewhere on screen.
    a->SetParent(b);
    EXPECT_EQ(a->Rect().AnchoredPosition(), Engine::Vector2(10, 20));
    EXPECT_EQ(a->Rect().SizeDelta(), Engine::Vector2(30, 40));
    EXPECT_EQ(a->Parent(), b);

    c->SetAsFirstSibling();
    EXPECT_EQ(c->SiblingIndex(), 0);
    // With a now under b, the canvas holds b and c. Moving c to the front pushes b from 0 to 1.
    EXPECT_EQ(b->SiblingIndex(), 1);
    // Here a is already a child of b, so this would close a loop. The call is refused and b stays
    // under the canvas.
    b->SetParent(a);
    EXPECT_EQ(b->Parent(), canvasObject) << "an object cannot move under its own child";
}

TEST_F(SceneObjectTest, FindsByNameTagTypeAndPathSkippingInactive)
{
    SceneObject* panel = Create("Panel");
    SceneObject* title = Create("Title", panel);
    title->SetTag("Heading");
    title->AddComponent<Recorder>("title");
    SceneObject* hidden = Create("Hidden", panel);
    hidden->SetActive(false);

    // A bare name is searched for through the tree, while a text with slashes is followed as a
    // path from the root.
    EXPECT_EQ(scene->Find("Title"), title);
    EXPECT_EQ(scene->Find("Canvas/Panel/Title"), title);
    EXPECT_EQ(scene->FindWithTag("Heading"), title);
    EXPECT_EQ(scene->FindObjectOfType<Recorder>(), title->GetComponent<Recorder>());
    EXPECT_EQ(scene->Find("Hidden"), nullptr);
    EXPECT_EQ(panel->FindChild("Hidden"), hidden) << "children are found whatever their state";
}

TEST_F(SceneObjectTest, InstantiateRunsTheBuilderThenTheCreationSteps)
{
    bool awakeSawWholeTree = false;
    struct Probe : Component {
        bool* sawTree = nullptr;
        // Needs sawTree to be set first, which holds only if Awake waits until the builder has
        // returned.
        void Awake() override { *sawTree = Object().FindChild("Inner") != nullptr; }
    };
    // The builder adds the component before it creates Inner. An Awake run straight from
    // AddComponent would find no child, so a true result shows that the creation steps wait for
    // the complete tree.
    const Engine::Template row{"Row", [&](Engine::Scene& s, SceneObject* parent) {
                                   SceneObject* root = s.CreateObject("Row", parent);
                                   root->AddComponent<Probe>()->sawTree = &awakeSawWholeTree;
                                   s.CreateObject("Inner", root);
                                   return root;
                               }};
    SceneObject* made = scene->Instantiate(row, canvasObject);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), canvasObject);
    EXPECT_TRUE(awakeSawWholeTree);
}

TEST_F(SceneObjectTest, InstantiateWithHandsBackTheRootsComponentOrNull)
{
    const Engine::Template recorded{"Recorded", [](Engine::Scene& s, SceneObject* parent) {
                                        SceneObject* root = s.CreateObject("Recorded", parent);
                                        root->AddComponent<Recorder>("root");
                                        return root;
                                    }};
    // Two different ways to get null: this template makes an object without a Recorder, and the
    // next makes no object at all.
    const Engine::Template bare{"Bare", [](Engine::Scene& s, SceneObject* parent) { return s.CreateObject("Bare", parent); }};
    const Engine::Template nothing{"Nothing", [](Engine::Scene&, SceneObject*) -> SceneObject* { return nullptr; }};

    Recorder* recorder = scene->InstantiateWith<Recorder>(recorded, canvasObject);
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->Object().Parent(), canvasObject);
    EXPECT_EQ(scene->InstantiateWith<Recorder>(bare, canvasObject), nullptr);
    EXPECT_NE(canvasObject->FindChild("Bare"), nullptr) << "what the template made stays";
    EXPECT_EQ(scene->InstantiateWith<Recorder>(nothing, canvasObject), nullptr);
}

TEST_F(SceneObjectTest, RefusedCallsChangeNothingAndSayWhy)
{
    SceneObject* a = Create("a");
    SceneObject* b = Create("b", a);
    // A second scene supplies a valid object that the first scene does not contain.
    Engine::Scene other("Other");
    SceneObject* foreign = other.CreateObject("foreign");

    struct Refusal {
        const char* name;
        std::function<void()> call;
        std::string logged;
    };
    const Refusal refusals[] = {
        {"own child as parent", [&] { a->SetParent(b); },
         "Error: 'Canvas/a': cannot become a child of itself or of its own descendant"},
        {"itself as parent", [&] { a->SetParent(a); },
         "Error: 'Canvas/a': cannot become a child of itself or of its own descendant"},
        {"destroy null", [&] { scene->Destroy(nullptr); }, "Error: Scene 'Test': cannot destroy a null object"},
        {"destroy another scene's object", [&] { scene->Destroy(foreign); },
         "Error: Scene 'Test': cannot destroy an object that is not in this scene"},
        {"destroy the children of null", [&] { scene->DestroyChildren(nullptr); },
         "Error: Scene 'Test': cannot destroy the children of a null object"},
        {"destroy null at once", [&] { scene->DestroyImmediate(nullptr); },
         "Error: Scene 'Test': cannot destroy a null object"},
        {"empty template", [&] { EXPECT_EQ(scene->Instantiate(Engine::Template{}, a), nullptr); },
         "Error: Scene 'Test': cannot instantiate an empty template"},
    };
    for (const Refusal& refusal : refusals) {
        // The log grows through the table, so each call is measured by its difference: exactly one
        // new line.
        const std::size_t before = LogLines().size();
        refusal.call();
        // An assertion that ends the test, since without a new line back() would read the message
        // of an earlier refusal.
        ASSERT_EQ(LogLines().size(), before + 1) << refusal.name;
        EXPECT_EQ(LogLines().back(), refusal.logged) << refusal.name;
    }
    // Destruction waits for the end of a frame, so a request accepted by mistake would show up in
    // the checks after this step.
    host->Step();
    EXPECT_EQ(a->Parent(), canvasObject);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_EQ(a->Children().size(), 1u);
    EXPECT_TRUE(other.Contains(foreign));

    // The object already has this parent and is already active. The total stays at the seven lines
    // of the table.
    a->SetParent(canvasObject);
    a->SetActive(true);
    EXPECT_EQ(LogLines().size(), 7u) << "a call with nothing to do is no refusal";
}

} // namespace
