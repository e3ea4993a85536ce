#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/vector2.h"
#include "engine/render/rect.h"
#include "engine/render/render_backend.h"
#include "engine/ui/raycast_result.h"
#include "engine/ui/ui_quad.h"

namespace engine::ui {

class Graphic;

/// How a canvas's units follow the screen.
enum class CanvasScaleMode {
    /// One canvas unit is one screen pixel.
    CONSTANT_PIXEL_SIZE,
    /// The reference resolution is fitted to the screen, by its width, its height or a blend (`MatchWidthOrHeight`).
    SCALE_WITH_SCREEN_SIZE,
};

/// Where a root canvas draws.
enum class CanvasRenderMode {
    /// Over the world, in screen space (the canvas fits the screen by its scale mode).
    SCREEN_SPACE_OVERLAY,
    /// In the world: one canvas unit is one world pixel, the canvas's lower-left corner is the world's origin, and
    /// it is drawn through the main camera after the world's sprites, below every screen-space canvas. Without a
    /// main camera it draws and catches nothing.
    WORLD_SPACE,
};

/// A surface the UI draws on, over the world (or in it, see `CanvasRenderMode`). Its graphics are those of its subtree,
/// drawn in hierarchy order (a parent before its children, siblings in order); root canvases are drawn by sorting
/// order, lower first, and in the order they were enabled when equal. A canvas below another canvas is part of the root
/// canvas above it (its graphics are drawn in place; its own settings are not used).
class Canvas final : public Component {
public:
    static constexpr Vector2 REFERENCE_RESOLUTION{1136.0f, 640.0f};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order);
    CanvasRenderMode RenderMode() const { return m_renderMode; }
    void SetRenderMode(CanvasRenderMode mode);
    bool IsWorldSpace() const { return m_renderMode == CanvasRenderMode::WORLD_SPACE; }
    CanvasScaleMode ScaleMode() const { return m_scaleMode; }
    void SetScaleMode(CanvasScaleMode mode) { m_scaleMode = mode; }
    Vector2 ReferenceResolution() const { return m_referenceResolution; }
    /// Sizes of 0 or below are logged and ignored.
    void SetReferenceResolution(Vector2 resolution);
    /// 0 fits the width, 1 the height, between blends them (logarithmically); clamped to [0, 1].
    float MatchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);

    /// Screen pixels per canvas unit on the current screen (through the main camera in world space).
    float ScaleFactor() const;
    /// The canvas's size in canvas units on the current screen (the reference resolution in world space).
    Vector2 Size() const;
    /// Canvas units ↔ screen pixels; both from the lower-left corner, y up.
    Vector2 CanvasToScreen(Vector2 point) const;
    Vector2 ScreenToCanvas(Vector2 point) const;
    /// Not below another canvas.
    bool IsRootCanvas() const;

    /// The active, enabled graphics of its subtree in drawing order (back to front).
    void CollectGraphics(std::vector<Graphic*>& out) const;
    /// Appends the graphics under `screen` that take raycasts, topmost first.
    void Raycast(Vector2 screen, std::vector<RaycastResult>& out);
    /// Lays out and draws its graphics through `backend` onto a screen of `screen` pixels.
    void Draw(RenderBackend& backend, PixelSize screen);

private:
    /// Whether the canvas can be placed on the screen now (a world canvas needs a main camera).
    bool HasView() const;
    /// A clip rectangle in canvas units as the backend takes it: screen pixels from the top-left, y down.
    Rect ToScreenClip(const Rect& clip, float screenHeight) const;

    int m_sortingOrder = 0;
    CanvasRenderMode m_renderMode = CanvasRenderMode::SCREEN_SPACE_OVERLAY;
    CanvasScaleMode m_scaleMode = CanvasScaleMode::SCALE_WITH_SCREEN_SIZE;
    Vector2 m_referenceResolution = REFERENCE_RESOLUTION;
    float m_match = 0.0f;
    std::vector<Graphic*> m_graphics;  // scratch of one draw, cleared before it returns
    std::vector<UIQuad> m_mesh;        // scratch of one graphic's mesh
};

}  // namespace engine::ui
