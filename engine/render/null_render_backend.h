#pragma once

#include <vector>

#include "engine/render/render_backend.h"

namespace engine {

/// A backend that draws nothing and keeps the quads of the current frame, for tests that need no pixels.
class NullRenderBackend final : public RenderBackend {
public:
    explicit NullRenderBackend(PixelSize size = {1136, 640}) : m_size(size) {}

    PixelSize OutputSize() const override { return m_size; }
    void BeginFrame(Color clear) override;
    void Draw(const QuadDraw& quad) override { m_quads.push_back(quad); }
    std::optional<Image> ReadPixels() override { return std::nullopt; }
    void EndFrame() override { ++m_frames; }

    /// The quads of the frame drawn last (their texture pointers are only good to compare).
    const std::vector<QuadDraw>& Quads() const { return m_quads; }
    int Frames() const { return m_frames; }
    Color LastClear() const { return m_clear; }

private:
    PixelSize m_size;
    std::vector<QuadDraw> m_quads;
    Color m_clear;
    int m_frames = 0;
};

}  // namespace engine
