#include "engine/Physics2D/Physics2D.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Physics2D/PhysicsWorld.h"

namespace Engine {

namespace {

struct State {
    std::vector<std::unique_ptr<PhysicsWorld>> worlds;
    // Time passed and not stepped yet.
    float pending = 0;
};

State& Physics()
{
    static State state;
    return state;
}

// Only between steps: a world may empty itself while it is stepped.
void DropEmptyWorlds()
{
    std::erase_if(Physics().worlds, [](const std::unique_ptr<PhysicsWorld>& world) { return world->IsEmpty(); });
}

} // namespace

PhysicsWorld& Physics2D::WorldOf(Scene& scene)
{
    auto& worlds = Physics().worlds;
    auto found = std::find_if(worlds.begin(), worlds.end(),
                              [&](const std::unique_ptr<PhysicsWorld>& world) { return &world->GetScene() == &scene; });
    if (found != worlds.end())
        return **found;
    worlds.push_back(std::make_unique<PhysicsWorld>(scene));
    return *worlds.back();
}

void Physics2D::Step(float deltaTime)
{
    DropEmptyWorlds();
    State& physics = Physics();
    if (physics.worlds.empty()) {
        physics.pending = 0;
        return;
    }
    physics.pending += deltaTime;
    int steps = 0;
    // A hair of slack, so that a frame of exactly n fixed steps runs n of them.
    while (physics.pending >= FixedTimeStep * 0.999f && steps < MaxStepsPerFrame) {
        // A world made by a trigger handler joins at the next step.
        std::vector<PhysicsWorld*> worlds;
        for (const auto& world : physics.worlds)
            worlds.push_back(world.get());
        for (PhysicsWorld* world : worlds)
            world->Step(FixedTimeStep);
        physics.pending -= FixedTimeStep;
        ++steps;
    }
    if (steps == MaxStepsPerFrame)
        physics.pending = std::min(physics.pending, FixedTimeStep);
}

std::size_t Physics2D::BodyCount(const Scene& scene)
{
    for (const auto& world : Physics().worlds) {
        if (&world->GetScene() == &scene)
            return world->BodyCount();
    }
    return 0;
}

void Physics2D::Reset()
{
    Physics().pending = 0;
    DropEmptyWorlds();
}

} // namespace Engine
