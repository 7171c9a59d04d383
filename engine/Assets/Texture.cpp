#include "engine/Assets/Texture.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <map>
#include <mutex>

#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/TextureImpl.h"
#include "engine/Core/Log.h"
#include "engine/Core/Redraw.h"

namespace Engine {

namespace {
std::map<std::string, std::weak_ptr<Texture>>& LoadedTextures()
{
    static std::map<std::string, std::weak_ptr<Texture>> textures;
    return textures;
}

std::string ResolvePath(const std::string& path)
{
    if (QDir::isAbsolutePath(QString::fromStdString(path)))
        return path;
    return ContentFolder::Path() + "/" + path;
}

std::unique_ptr<Texture::Impl> Decode(const QByteArray& bytes, const std::string& name)
{
    auto impl = std::make_unique<Texture::Impl>();
    impl->name = name;
    const bool looksSvg = bytes.left(512).contains("<svg") || QString::fromStdString(name).endsWith(".svg", Qt::CaseInsensitive);
    if (looksSvg) {
        auto svg = std::make_unique<QSvgRenderer>(bytes);
        if (!svg->isValid())
            return nullptr;
        impl->svgSize = svg->defaultSize();
        if (impl->svgSize.isEmpty())
            impl->svgSize = QSize(100, 100);
        impl->svg = std::move(svg);
        return impl;
    }
    QImage image;
    if (!image.loadFromData(bytes))
        return nullptr;
    impl->raster = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return impl;
}
} // namespace

std::shared_ptr<const QImage> Texture::Impl::ScaledTo(QSize size, QRect source)
{
    std::erase_if(scaled, [&](const Scaled& kept) { return kept.image.expired() || kept.revision != revision; });
    for (const Scaled& kept : scaled) {
        if (kept.size == size && kept.source == source) {
            if (std::shared_ptr<const QImage> image = kept.image.lock())
                return image;
        }
    }
    QImage image;
    if (svg) {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // A part of the drawing (a sprite cut from it) is the whole drawing scaled and moved so
        // that the part fills the picture.
        const QRect whole(0, 0, svgSize.width(), svgSize.height());
        if (source.isEmpty() || source == whole) {
            svg->render(&painter, QRectF(0, 0, size.width(), size.height()));
        } else {
            const double sx = static_cast<double>(size.width()) / source.width();
            const double sy = static_cast<double>(size.height()) / source.height();
            svg->render(&painter, QRectF(-source.x() * sx, -source.y() * sy, whole.width() * sx, whole.height() * sy));
        }
    } else {
        const QImage part = source == raster.rect() ? raster : raster.copy(source);
        image = part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    auto shared = std::make_shared<const QImage>(std::move(image));
    scaled.push_back({size, source, revision, shared});
    return shared;
}

// A revision no other texture had, so that pictures made from a texture are never taken for those
// of a later one at the same address.
Texture::Texture(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) { _impl->revision = Redraw::Request(); }
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Load(const std::string& path)
{
    const std::string full = ResolvePath(path);
    auto& loaded = LoadedTextures();
    if (auto it = loaded.find(full); it != loaded.end()) {
        if (auto texture = it->second.lock())
            return texture;
    }
    QFile file(QString::fromStdString(full));
    if (!file.open(QIODevice::ReadOnly)) {
        Log::Error("Picture not found: " + path);
        return nullptr;
    }
    auto impl = Decode(file.readAll(), path);
    if (!impl) {
        Log::Error("Picture could not be read: " + path);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(std::move(impl));
    loaded[full] = texture;
    return texture;
}

std::shared_ptr<Texture> Texture::FromBytes(const std::vector<std::uint8_t>& bytes, const std::string& name)
{
    auto impl = Decode(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())), name);
    if (!impl) {
        Log::Error("Picture could not be read: " + name);
        return nullptr;
    }
    return std::make_shared<Texture>(std::move(impl));
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::vector<std::uint8_t>& rgba)
{
    auto impl = std::make_unique<Impl>();
    impl->name = "pixels";
    auto texture = std::make_shared<Texture>(std::move(impl));
    texture->SetPixels(width, height, rgba);
    return texture;
}

void Texture::ClearCache() { LoadedTextures().clear(); }

const std::string& Texture::Name() const { return _impl->name; }
int Texture::Width() const { return _impl->Width(); }
int Texture::Height() const { return _impl->Height(); }
bool Texture::IsVector() const { return _impl->svg != nullptr; }
std::uint64_t Texture::Revision() const { return _impl->revision; }

void Texture::SetPixels(int width, int height, const std::vector<std::uint8_t>& rgba)
{
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        Log::Error("Texture pixels do not match their size");
        return;
    }
    QImage image(rgba.data(), width, height, width * 4, QImage::Format_RGBA8888);
    _impl->SetRaster(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void Texture::Impl::SetRaster(QImage image)
{
    svg.reset();
    raster = std::move(image);
    revision = Redraw::Request();
    scaled.clear();
}

} // namespace Engine
