#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/component_list.h"
#include "engine/render/image.h"
#include "engine/render/render_backend.h"

namespace engine {

class Animator;
class Camera;
class Engine;
class ParticleSystem;
class RenderOverlay;
class Sprite;
class SpriteRenderer;

/// The rendering side of the frame loop, one per engine, made on first use. In the animation phase it advances
/// every enabled animator and particle system; in the render phase it draws every enabled sprite renderer and
/// particle system that the main camera sees through the backend, when there is one (headless runs have none
/// and draw nothing).
///
/// Draw order, back to front: sorting layer, then order within the layer, then higher world y first (a unit
/// further up the arena is behind one below it), then the order in which the renderers were enabled.
class RenderSystem final : public System {
public:
    /// The screen size conversions use while no backend tells another: the game's reference resolution.
    static constexpr PixelSize REFERENCE_SIZE{1136, 640};

    RenderSystem();
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The running engine's render system; made and added to the engine when it has none.
    static RenderSystem& Get();
    static RenderSystem& Get(Engine& engine);
    /// The running engine's render system, or null when it has none yet.
    static RenderSystem* Find();
    static RenderSystem* Find(Engine& engine);

    void Animate() override;
    void Render() override;

    /// Where frames go from now on; none stops drawing.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend* Backend() const { return m_backend.get(); }
    /// The backend's output size, or `REFERENCE_SIZE` without a backend.
    PixelSize ScreenSize() const;
    /// The first enabled camera marked main, or null.
    Camera* MainCamera();
    /// Keeps the pixels of the next frame drawn (when the backend has pixels), for `TakeCapture`.
    void CaptureNextFrame() { m_captureNext = true; }
    /// The pixels kept by `CaptureNextFrame`, once; none when no frame was kept.
    std::optional<Image> TakeCapture();
    /// Sprites and particles drawn in the last frame.
    int DrawnLastFrame() const { return m_drawn; }

    /// Membership of the components that take part; they join when enabled and leave when disabled.
    void Add(SpriteRenderer& renderer);
    void Remove(SpriteRenderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(ParticleSystem& particles);
    void Remove(ParticleSystem& particles);
    /// Screen-space passes drawn over the world, in the order added; each removes itself before it goes.
    void AddOverlay(RenderOverlay& overlay);
    void RemoveOverlay(RenderOverlay& overlay);

private:
    struct DrawItem;
    struct View;

    void DrawFrame();
    void CollectRenderers(const View& view);
    void CollectParticles(const View& view);
    void Collect(const View& view, const Sprite& sprite, Vector2 position, float degrees, Vector2 scale, Color color,
                 int layer, int order, float flash, Color outlineColor, float outlineWidth);
    void Emit(const DrawItem& item);

    std::unique_ptr<RenderBackend> m_backend;
    ComponentList<SpriteRenderer> m_renderers;
    ComponentList<Camera> m_cameras;
    ComponentList<Animator> m_animators;
    ComponentList<ParticleSystem> m_particles;
    std::vector<RenderOverlay*> m_overlays;  // borrowed: each overlay removes itself before it is destroyed
    std::vector<DrawItem> m_items;
    std::optional<Image> m_capture;
    std::shared_ptr<const Sprite> m_dot;  // the particles' sprite when their system names none
    int m_drawn = 0;
    bool m_captureNext = false;
};

}  // namespace engine
