/*
 * Holds one process-wide clock that BeginFrame advances and the getters read. Values stay the same
 * between two BeginFrame calls, so readers within a frame agree.
 */
#include "engine/Core/Time.h"

namespace Engine {

namespace {
struct Clock {
    float deltaTime = 0;
    double now = 0;
    long long frameCount = 0;
    int targetFrameRate = 60;
};
Clock& TheClock()
{
    static Clock clock;
    return clock;
}
} // namespace

float Time::DeltaTime() { return TheClock().deltaTime; }
double Time::Now() { return TheClock().now; }
long long Time::FrameCount() { return TheClock().frameCount; }
int Time::TargetFrameRate() { return TheClock().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { TheClock().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 60; }

void Time::BeginFrame(float deltaTime)
{
    Clock& clock = TheClock();
    // A negative delta counts as zero, so Now never runs backwards.
    clock.deltaTime = deltaTime < 0 ? 0 : deltaTime;
    clock.now += clock.deltaTime;
    ++clock.frameCount;
}

void Time::Reset()
{
    // The target frame rate is a setting, so it survives the reset.
    const int rate = TheClock().targetFrameRate;
    TheClock() = Clock{};
    TheClock().targetFrameRate = rate;
}

} // namespace Engine
