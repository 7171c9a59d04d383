/*
 * Looks for an audio output once an application exists and remembers the answer.
 */
#include "engine/Media/SoundDevice.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include "engine/Core/Log.h"
#include "engine/Host/Application.h"

namespace Engine {

bool SoundDevice::Exists()
{
    // This test stays outside the remembered value, so a call made before the application exists
    // does not fix the answer at false.
    if (!Application::Exists())
        return false;
    static const bool exists = [] {
        const bool found = !QMediaDevices::audioOutputs().isEmpty();
        if (!found)
            Log::Info("No sound device: sounds and videos play silently");
        return found;
    }();
    return exists;
}

} // namespace Engine
