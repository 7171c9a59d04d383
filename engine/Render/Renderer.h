#pragma once

#include <memory>
#include <string>

namespace Engine {

class Canvas;
class SceneObject;
class Texture;

// Draws a canvas tree into an image of the canvas's pixel size. Nothing is drawn when nothing
// visible changed since the last drawing.
class Renderer {
public:
    struct Impl;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Returns whether it drew.
    bool Render(Canvas& canvas);
    // The next Render draws even if nothing changed.
    void Invalidate();
    bool SavePng(const std::string& path) const;
    // A picture of one object and everything under it as it shows on the canvas, the size of its
    // rectangle at the canvas's scale; for a still copy of a live screen.
    static std::shared_ptr<Texture> Snapshot(const SceneObject& object, const Canvas& canvas);
    int PixelWidth() const;
    int PixelHeight() const;
    Impl& GetImpl() const { return *_impl; }

private:
    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
