#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/render/render_overlay.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycast_result.h"

namespace engine {
class Engine;
}

namespace engine::ui {

class Canvas;

/// The UI's part of the frame loop, one per engine, made when the first canvas is enabled. In the input phase its
/// event system turns the pointer into UI events; after the routines and tweens it lays out every root canvas
/// (layout groups and size fitters, also with no screen to draw on); in the render phase it lays them out again
/// for what late hooks changed and draws them over the world, by sorting order (lower first; equal orders in the
/// order they were enabled).
class UISystem final : public System, public RenderOverlay {
public:
    explicit UISystem(Engine& engine);
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    /// The running engine's UI system; made and added when it has none.
    static UISystem& Get();
    /// The running engine's UI system, or null.
    static UISystem* Find();
    /// The screen the canvases fit: the render backend's output, or the reference size without one.
    static PixelSize ScreenSize();
    /// What the pointer may hit has changed (a graphic, canvas or group shown, hidden or switched): the running
    /// engine's event system, if any, raycasts again on its next frame.
    static void RaycastTargetsChanged();

    void PollInput() override;
    void Animate() override;
    void DrawOverlay(RenderBackend& backend, PixelSize screen) override;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    /// The enabled root canvases, back to front.
    std::vector<Canvas*> SortedCanvases();
    /// Every raycast target under `screen` (pixels from the lower-left, y up), topmost first.
    void RaycastAll(Vector2 screen, std::vector<RaycastResult>& out);
    EventSystem& Events() { return m_events; }

private:
    Engine& m_engine;
    std::vector<Ref<Canvas>> m_canvases;  // in the order enabled
    EventSystem m_events;
};

}  // namespace engine::ui
