#pragma once

// Inside the engine only: the image a renderer draws into, for the window host.

#include <QImage>

#include <cstdint>

#include "engine/Render/Renderer.h"

namespace Engine {

struct Renderer::Impl {
    QImage image;
    std::uint64_t drawnRevision = 0;
    bool invalid = true;
};

} // namespace Engine
