/*
 * Decodes picture files, bytes and raw pixels into textures, and makes the scaled images drawn
 * from them. Load shares textures by full path, and Decode sorts its input into drawings and
 * rasters. A drawing that declares a usable size stays unread until ScaledTo first needs it.
 * Replacing the pixels renews the texture's revision and drops its scaled images. Shared textures
 * and scaled images are both held weakly here, so they last only while someone else holds them.
 */
#include "engine/Assets/Texture.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/TextureImpl.h"
#include "engine/Core/Log.h"
#include "engine/Core/Redraw.h"

namespace Engine {

namespace {
// An entry does not keep its texture alive; once expired it stays in the map until its path is
// loaded again or the cache is cleared.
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

// A whole number of pixels, written plain or in "px"; 0 when it is written any other way.
int WholePixels(const QString& text)
{
    // "24", "24px" and "24.0" give 24, while "24.5", "50%" and "2em" do not match and give 0.
    static const QRegularExpression pixels(QStringLiteral("^\\s*([0-9]+)(?:\\.0*)?\\s*(?:px)?\\s*$"));
    const QRegularExpressionMatch match = pixels.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The size a drawing declares on its root element, read without reading the drawing: its width
// and height, else its view box's. Only whole pixels count, which the SVG renderer takes as they
// are; anything else (units, percentages, a root not first) gives nothing, and the drawing is
// then read at once.
std::optional<QSize> DeclaredSvgSize(const QByteArray& bytes)
{
    const qsizetype start = bytes.indexOf("<svg");
    const qsizetype end = start < 0 ? -1 : bytes.indexOf('>', start);
    // The '>' found lies at start + 4 or later, so that index is within the bytes. A bare "<svg>"
    // has no attributes to read and is turned away here, as is a longer tag name that merely
    // begins with "svg".
    if (end < 0 || !QChar::isSpace(static_cast<unsigned char>(bytes[start + 4])))
        return std::nullopt;
    // Before the root only a declaration, comments or a document type.
    static const QRegularExpression element(QStringLiteral("<[A-Za-z_]"));
    // "<?xml", "<!--" and "<!DOCTYPE" do not match, since no letter or underscore follows their
    // '<'.
    if (QString::fromUtf8(bytes.left(start)).contains(element))
        return std::nullopt;
    static const QRegularExpression attribute(QStringLiteral("\\s([A-Za-z:]+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"));
    QString width, height, viewBox;
    auto attributes = attribute.globalMatch(QString::fromUtf8(bytes.mid(start, end - start)));
    while (attributes.hasNext()) {
        const QRegularExpressionMatch match = attributes.next();
        // Only the group for the quote style used is filled; the other is empty, so joining them
        // gives the value.
        const QString value = match.captured(2) + match.captured(3);
        if (match.captured(1) == u"width")
            width = value;
        else if (match.captured(1) == u"height")
            height = value;
        else if (match.captured(1) == u"viewBox")
            viewBox = value;
    }
    // One of the two is enough to rule out the view box: width="200" alone makes 200 x 0, which is
    // empty, so the drawing is read at once.
    if (!width.isEmpty() || !height.isEmpty()) {
        const QSize size(WholePixels(width), WholePixels(height));
        return size.isEmpty() ? std::nullopt : std::optional<QSize>(size);
    }
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList box = viewBox.trimmed().split(separators);
    // A view box "0 0 24 32" splits into four parts, the last two being width and height. A
    // missing one splits into a single empty part and ends here.
    if (box.size() != 4)
        return std::nullopt;
    const QSize size(WholePixels(box[2]), WholePixels(box[3]));
    return size.isEmpty() ? std::nullopt : std::optional<QSize>(size);
}

std::unique_ptr<QSvgRenderer> ReadDrawing(const QByteArray& bytes)
{
    auto svg = std::make_unique<QSvgRenderer>(bytes);
    return svg->isValid() ? std::move(svg) : nullptr;
}

std::unique_ptr<Texture::Impl> Decode(const QByteArray& bytes, const std::string& name)
{
    auto impl = std::make_unique<Texture::Impl>();
    impl->name = name;
    const bool looksSvg = bytes.left(512).contains("<svg") || QString::fromStdString(name).endsWith(".svg", Qt::CaseInsensitive);
    if (looksSvg) {
        // Nothing beyond the root's tag has been checked at this point, so a drawing damaged
        // further on still becomes a texture; ReadSvg deals with that at the first drawing.
        if (const std::optional<QSize> size = DeclaredSvgSize(bytes)) {
            impl->svgSize = *size;
            impl->unreadSvg = bytes;
            return impl;
        }
        auto svg = ReadDrawing(bytes);
        if (!svg)
            return nullptr;
        impl->svgSize = svg->defaultSize();
        // A drawing without a usable default size still needs one, for its width and height and
        // for the scaling in ScaledTo.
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

void Texture::Impl::ReadSvg()
{
    // Emptying the waiting bytes makes this a single attempt. If it fails, the texture stops
    // counting as a vector, and the blank raster of svgSize keeps its width and height unchanged.
    svg = ReadDrawing(std::exchange(unreadSvg, {}));
    if (!svg) {
        Log::Error("Picture could not be read: " + name);
        // Drawn as nothing, at the size it declared.
        raster = QImage(svgSize, QImage::Format_ARGB32_Premultiplied);
        raster.fill(Qt::transparent);
    }
}

std::shared_ptr<const QImage> Texture::Impl::ScaledTo(QSize size, QRect source)
{
    // This has to come before the choice between drawing and raster below, which goes by whether
    // svg is set.
    if (!unreadSvg.isEmpty())
        ReadSvg();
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
            // For a 100 x 50 drawing whose part at x 50, y 0 of 50 x 50 is wanted at 200 x 200,
            // both scales are 4. The whole is rendered at x -200, 400 wide and 200 high, so the
            // part's left edge lands on 0 and the rest falls outside the image.
            const double sx = static_cast<double>(size.width()) / source.width();
            const double sy = static_cast<double>(size.height()) / source.height();
            svg->render(&painter, QRectF(-source.x() * sx, -source.y() * sy, whole.width() * sx, whole.height() * sy));
        }
    } else {
        const QImage part = source == raster.rect() ? raster : raster.copy(source);
        image = part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    auto shared = std::make_shared<const QImage>(std::move(image));
    // The list keeps a weak pointer only: a caller that lets go of the returned image has it made
    // again next time.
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
    // Only successes are recorded, so a path that failed is tried afresh at the next call. This
    // also replaces an expired entry.
    loaded[full] = texture;
    return texture;
}

std::shared_ptr<Texture> Texture::FromBytes(const std::vector<std::uint8_t>& bytes, const std::string& name)
{
    // QByteArray copies the bytes here, which matters because an unread drawing keeps them after
    // the caller's vector may be gone.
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
    // When the pixels do not fit the size, SetPixels logs it and the caller gets an empty 0 x 0
    // texture, not null.
    texture->SetPixels(width, height, rgba);
    return texture;
}

// Textures still held remain usable; a later Load of the same path makes a separate one.
void Texture::ClearCache() { LoadedTextures().clear(); }

const std::string& Texture::Name() const { return _impl->name; }
int Texture::Width() const { return _impl->Width(); }
int Texture::Height() const { return _impl->Height(); }
bool Texture::IsVector() const { return _impl->IsVector(); }
std::uint64_t Texture::Revision() const { return _impl->revision; }

void Texture::SetPixels(int width, int height, const std::vector<std::uint8_t>& rgba)
{
    // The cast comes first so that the product is not worked out in int. A 2 x 2 picture needs 16
    // bytes; surplus bytes are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        Log::Error("Texture pixels do not match their size");
        return;
    }
    // This image only borrows the caller's buffer; the conversion on the next line makes the copy
    // that the texture keeps.
    QImage image(rgba.data(), width, height, width * 4, QImage::Format_RGBA8888);
    _impl->SetRaster(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void Texture::Impl::SetRaster(QImage image)
{
    // Both forms of the drawing must go, or IsVector would stay true and the width and height
    // would still come from svgSize.
    svg.reset();
    unreadSvg.clear();
    raster = std::move(image);
    revision = Redraw::Request();
    scaled.clear();
}

} // namespace Engine
