#pragma once

// Inside the engine only: the image a renderer draws into, for the window host.

#include <QImage>
#include <QRegion>

#include <cstdint>

#include "engine/Render/DrawList.h"
#include "engine/Render/Renderer.h"

namespace Engine {

struct Renderer::Impl {
    QImage image;
    std::uint64_t drawnRevision = 0;
    bool invalid = true;
    // What the image shows, to tell what the next frame changes.
    DrawList drawn;
    QRgb clear = 0;
    // The device pixels the last drawing changed.
    QRegion changed;
};

} // namespace Engine
