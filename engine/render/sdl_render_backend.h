#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/render_backend.h"

namespace engine {

/// Draws through an SDL renderer, either into a window of its own or, with no display at all, onto a software
/// surface in memory (screenshots, CI). Textures are uploaded on first use and dropped when they are destroyed.
class SdlRenderBackend final : public RenderBackend {
public:
    /// A software surface of `width` × `height` pixels; null (logged) when SDL cannot make one.
    static std::unique_ptr<SdlRenderBackend> CreateSoftware(int width, int height);
    /// Opens a window with a renderer (accelerated when it can be, else software); null with the reason in
    /// `error` when there is no display to open it on.
    static std::unique_ptr<SdlRenderBackend> OpenWindow(const std::string& title, int width, int height,
                                                        std::string& error);
    struct Impl;
    /// Use `CreateSoftware` or `OpenWindow`.
    explicit SdlRenderBackend(std::unique_ptr<Impl> impl);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    PixelSize OutputSize() const override;
    void BeginFrame(Color clear) override;
    void Draw(const QuadDraw& quad) override;
    std::optional<Image> ReadPixels() override;
    void EndFrame() override;

private:
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
