#pragma once

namespace Engine {

// Frame time. The frame loop advances it; in tests time is virtual and moves only with the frames
// the test host steps.
class Time {
public:
    // Seconds the current frame stands for.
    static float DeltaTime();
    // Seconds since the first frame, including the current frame's delta.
    static double Now();
    // Number of frames begun so far (the first frame is 1).
    static long long FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Called by the frame loop only.
    static void BeginFrame(float deltaTime);
    // Back to the state before the first frame (tests start from a known clock).
    static void Reset();
};

} // namespace Engine
