#include "tests/support/ScreenPictures.h"

#include <filesystem>

#include "engine/Core/SceneObject.h"
#include "engine/Host/TestHost.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/KeyboardNavigation.h"
#include "engine/UI/Mask.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Selectable.h"

namespace Testing {

namespace {

struct Shape {
    const char* name;
    int width;
    int height;
};
constexpr Shape Shapes[] = {{"phone", 1080, 1920}, {"tablet", 1536, 2048}, {"desktop", 1600, 1000}};

bool Within(const Engine::Rect& inner, const Engine::Rect& outer)
{
    constexpr float Tolerance = 1;
    return inner.x >= outer.x - Tolerance && inner.y >= outer.y - Tolerance &&
           inner.x + inner.width <= outer.x + outer.width + Tolerance && inner.y + inner.height <= outer.y + outer.height + Tolerance;
}

// Whether the point lies inside every mask above the object (a list's visible window).
bool InsideMasks(const Engine::SceneObject& object, Engine::Vector2 point)
{
    for (const Engine::SceneObject* above = object.Parent(); above; above = above->Parent()) {
        const auto* mask = above->GetComponent<Engine::Mask>();
        if (mask && mask->Enabled() && !above->Rect().ContainsWorldPoint(point))
            return false;
    }
    return true;
}

void CheckControls(const Engine::Canvas& canvas, const std::string& shape, std::vector<std::string>& problems)
{
    const Engine::Rect whole{0, 0, canvas.Size().x, canvas.Size().y};
    for (Engine::Selectable* control : Engine::KeyboardNavigation::Controls()) {
        Engine::SceneObject& object = control->Object();
        const Engine::Rect box = Engine::KeyboardNavigation::Shape(*control).Rect().WorldRect();
        const Engine::Vector2 middle = box.Center();
        if (!InsideMasks(object, middle))
            continue;
        const std::string what = shape + ": " + object.Name();
        // A control in a scrolling list or column is brought into view by scrolling it.
        const bool scrolls = object.Parent() && object.Parent()->GetComponentInParent<Engine::ScrollRect>();
        if (!scrolls && !Within(box, whole))
            problems.push_back(what + " is cut by the canvas's edge");
        const Engine::SceneObject* hit = Engine::EventSystem::Raycast(middle);
        if (!hit || hit == &object || hit->IsDescendantOf(&object))
            continue;
        // A smaller control standing on a larger one (a play button on a video's tap area) is
        // part of it, not over it.
        Engine::Selectable* above = hit->GetComponentInParent<Engine::Selectable>();
        if (above && Within(Engine::KeyboardNavigation::Shape(*above).Rect().WorldRect(), box))
            continue;
        problems.push_back(what + " is covered by " + hit->Name());
    }
}

} // namespace

std::vector<std::string> ScreenPictures(Engine::TestHost& host, Engine::Canvas& canvas, const std::string& name)
{
    const int width = canvas.PixelWidth();
    const int height = canvas.PixelHeight();
    std::vector<std::string> problems;
    for (const Shape& shape : Shapes) {
        // Half the pixels each way: the same canvas, laid out alike, at a quarter of the drawing.
        canvas.SetScreenSize(shape.width / 2, shape.height / 2);
        // A second frame for what follows the new layout (a list's cues).
        host.Step(2);
        CheckControls(canvas, shape.name, problems);
        const std::string file = "sprout-" + name + "-" + shape.name + ".png";
        if (!host.Screenshot((std::filesystem::temp_directory_path() / file).string()))
            problems.push_back(std::string(shape.name) + ": no picture written");
    }
    canvas.SetScreenSize(width, height);
    host.Step();
    return problems;
}

} // namespace Testing
