#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/render_backend.h"

namespace engine {

/// Draws through an SDL renderer, either into a window of its own or, with no display at all, onto a software
/// surface in memory (screenshots, CI). Textures are uploaded on first use and dropped when they are destroyed.
/// A window's frames are drawn at the size it was opened with and shown scaled into the window as it is now,
/// with black bars where the shapes differ, so the window can be resized or made full screen.
class SdlRenderBackend final : public RenderBackend {
public:
    /// A software surface of `width` × `height` pixels; null (logged) when SDL cannot make one.
    static std::unique_ptr<SdlRenderBackend> CreateSoftware(int width, int height);
    /// Opens a resizable window with a renderer (accelerated when it can be, else software) whose frames are
    /// `width` × `height` pixels; null with the reason in `error` when there is no display to open it on.
    static std::unique_ptr<SdlRenderBackend> OpenWindow(const std::string& title, int width, int height,
                                                        std::string& error);
    struct Impl;
    /// Use `CreateSoftware` or `OpenWindow`.
    explicit SdlRenderBackend(std::unique_ptr<Impl> impl);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    /// The window's size in the coordinates of its pointer events; zero for a software surface.
    PixelSize WindowSize() const;
    /// Switches the window between full screen (at the desktop's resolution) and windowed; failures are logged.
    void ToggleFullscreen();

    /// The frame's size: the picture's for a window, whatever the window's size.
    PixelSize OutputSize() const override;
    void BeginFrame(Color clear) override;
    void Draw(const QuadDraw& quad) override;
    std::optional<Image> ReadPixels() override;
    void EndFrame() override;

private:
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
