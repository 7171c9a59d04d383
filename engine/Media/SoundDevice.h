#pragma once

namespace Engine {

// Whether the machine has a sound output. Asked once per run: the answer does not change while
// the program runs, and its absence is worth one line in the log, not one per sound.
class SoundDevice {
public:
    static bool Exists();
};

} // namespace Engine
