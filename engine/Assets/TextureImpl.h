#pragma once

// Inside the engine only: the Qt side of a texture, for the painter.

#include <QByteArray>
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
    // A drawing whose root declares its size is read whole only when first drawn: until then its
    // file's bytes wait here (most pictures of the catalogue and the avatars are not on show at
    // start, and many never are).
    QByteArray unreadSvg;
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
    // Reads a waiting drawing; one that cannot be read is logged and drawn as nothing.
    void ReadSvg();
    bool IsVector() const { return svg || !unreadSvg.isEmpty(); }
    int Width() const { return IsVector() ? svgSize.width() : raster.width(); }
    int Height() const { return IsVector() ? svgSize.height() : raster.height(); }
};

} // namespace Engine
