#pragma once

// Inside the engine only: the Qt side of a texture, for the painter.

#include <QImage>
#include <QSvgRenderer>

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "engine/Assets/Texture.h"

namespace Engine {

struct Texture::Impl {
    std::string name;
    QImage raster;
    std::unique_ptr<QSvgRenderer> svg;
    QSize svgSize;
    std::uint64_t revision = 1;

    // The picture at the sizes it is drawn at, while a graphic on show holds them.
    struct Scaled {
        QSize size;
        QRect source;
        std::uint64_t revision;
        std::weak_ptr<const QImage> image;
    };
    std::list<Scaled> scaled;

    // Replaces the picture by a raster (frames of a video): kept sizes are dropped and the next
    // drawing shows it.
    void SetRaster(QImage image);
    // The picture (or the part of it in source) at exactly that size in device pixels, for the
    // graphic drawing it to hold while it shows it.
    std::shared_ptr<const QImage> ScaledTo(QSize size, QRect source);
    int Width() const { return svg ? svgSize.width() : raster.width(); }
    int Height() const { return svg ? svgSize.height() : raster.height(); }
};

} // namespace Engine
