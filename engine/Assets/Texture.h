#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A picture the painter can draw: a decoded raster (PNG, JPEG, generated pixels, video frames)
// or an SVG drawing, which is rasterised at the size it is drawn at.
class Texture {
public:
    struct Impl;

    // Loads a picture file; a path that is not absolute is taken under the content folder.
    // Loaded files are shared: the same path gives the same texture. Null when unreadable.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // A raster from 8-bit RGBA rows (width x height x 4 bytes).
    static std::shared_ptr<Texture> FromPixels(int width, int height, const std::vector<std::uint8_t>& rgba);
    // Decodes picture bytes (PNG, JPEG, SVG) in memory. Null when unreadable.
    static std::shared_ptr<Texture> FromBytes(const std::vector<std::uint8_t>& bytes, const std::string& name);
    // Forgets the shared loaded files (tests, content reloads).
    static void ClearCache();

    explicit Texture(std::unique_ptr<Impl> impl);
    ~Texture();

    const std::string& Name() const;
    int Width() const;
    int Height() const;
    bool IsVector() const;
    // Replaces the pixels (for frames of a video); the new picture shows from the next drawing.
    void SetPixels(int width, int height, const std::vector<std::uint8_t>& rgba);
    // Changes at each replacement of the pixels, so caches can tell a new frame: the redraw
    // revision of the texture's making or of its last replacement, which no other texture shares.
    std::uint64_t Revision() const;

    Impl& GetImpl() const { return *_impl; }

private:
    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
