/*
 * Turns the registered renderers and particle systems into one sorted list of quads per frame.
 * DrawFrame picks the main camera, and the two collecting methods pass each sprite through
 * Collect, which culls it and converts it to screen pixels. The sorted items then go through Emit,
 * which adds outline and flash. Overlays follow, and a requested capture is read before the
 * backend ends the frame. Animate is a separate step that advances animators and particles. The
 * items borrow their textures, so sprites must outlive the drawing of the frame.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_overlay.h"
#include "engine/render/shape_rasterizer.h"
#include "engine/render/sprite_quad.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

constexpr Color NO_CAMERA_CLEAR = Colors::BLACK;
// One over the square root of two, so corner copies sit as far out as side copies.
constexpr float DIAGONAL = 0.70710678f;
// Outline copies around the sprite, as unit offsets: the four sides and the four corners.
constexpr Vector2 OUTLINE_OFFSETS[8] = {{1.0f, 0.0f},          {-1.0f, 0.0f},         {0.0f, 1.0f},
                                        {0.0f, -1.0f},         {DIAGONAL, DIAGONAL},  {-DIAGONAL, DIAGONAL},
                                        {DIAGONAL, -DIAGONAL}, {-DIAGONAL, -DIAGONAL}};

// The radius of 7.5 around 8 leaves half a pixel free on each side. Only alpha varies between the
// colours, so a particle's tint keeps its hue across the dot.
std::shared_ptr<const Sprite> MakeDot() {
    ShapeDescription dot;
    dot.width = 16;
    dot.height = 16;
    ShapePart circle;
    circle.kind = ShapePart::Kind::ELLIPSE;
    circle.center = {8.0f, 8.0f};
    circle.radius = {7.5f, 7.5f};
    circle.fill.kind = ShapePaint::Kind::RADIAL;
    circle.fill.colors = {Colors::WHITE, Colors::WHITE, Colors::WHITE.WithAlpha(0.0f)};
    circle.fill.from = circle.center;
    circle.fill.radius = 7.5f;
    dot.parts.push_back(circle);
    auto texture = std::make_shared<const Texture>(ShapeRasterizer::Rasterize(dot), "particle dot");
    return Sprite::Create(std::move(texture), {0.5f, 0.5f}, 1.0f, "particle dot");
}

}  // namespace

/// The camera's view of the frame: world rectangle and the world-to-screen scale.
struct RenderSystem::View {
    Rect world;
    float pixelsPerUnitX = 1.0f;
    float pixelsPerUnitY = 1.0f;

    // World y runs up and screen y down, so y is measured from the view's top: in a view from
    // (-568, -320) to (568, 320) at scale 1, (0, 320) becomes (568, 0).
    Vector2 ToScreen(Vector2 p) const {
        return {(p.x - world.min.x) * pixelsPerUnitX, (world.max.y - p.y) * pixelsPerUnitY};
    }
};

/// One sprite to draw with its looks, and the keys it is sorted by.
struct RenderSystem::DrawItem {
    int layer = 0;
    int order = 0;
    float y = 0.0f;
    uint32_t sequence = 0;
    QuadDraw quad;
    float flash = 0.0f;
    Color outlineColor;
    float outlinePixels = 0.0f;
};

RenderSystem::RenderSystem() = default;

// Defined here because destroying the items needs the complete DrawItem.
RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Find() {
    return Engine::FindCurrentSystem<RenderSystem>();
}

RenderSystem* RenderSystem::Find(Engine& engine) {
    return engine.FindSystem<RenderSystem>();
}

RenderSystem& RenderSystem::Get() {
    return Get(Engine::Current());
}

RenderSystem& RenderSystem::Get(Engine& engine) {
    // Creates the system on first use, whereas Find may return null.
    return engine.GetOrAddSystem<RenderSystem>();
}

void RenderSystem::Add(SpriteRenderer& renderer) {
    m_renderers.Add(renderer);
}

void RenderSystem::Remove(SpriteRenderer& renderer) {
    m_renderers.Remove(renderer);
}

void RenderSystem::Add(Camera& camera) {
    m_cameras.Add(camera);
}

void RenderSystem::Remove(Camera& camera) {
    m_cameras.Remove(camera);
}

void RenderSystem::Add(Animator& animator) {
    m_animators.Add(animator);
}

void RenderSystem::Remove(Animator& animator) {
    m_animators.Remove(animator);
}

void RenderSystem::Add(ParticleSystem& particles) {
    m_particles.Add(particles);
}

void RenderSystem::Remove(ParticleSystem& particles) {
    m_particles.Remove(particles);
}

void RenderSystem::AddOverlay(RenderOverlay& overlay) {
    // A second registration is ignored, since it would draw the overlay twice. Overlays draw in
    // the order they were added, later ones on top.
    if (std::find(m_overlays.begin(), m_overlays.end(), &overlay) == m_overlays.end()) m_overlays.push_back(&overlay);
}

void RenderSystem::RemoveOverlay(RenderOverlay& overlay) {
    std::erase(m_overlays, &overlay);
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    m_backend = std::move(backend);
}

PixelSize RenderSystem::ScreenSize() const {
    if (!m_backend) return REFERENCE_SIZE;
    PixelSize size = m_backend->OutputSize();
    // A surface without area also falls back to the reference size, which keeps the view's scale
    // above 0.
    return size.width > 0 && size.height > 0 ? size : REFERENCE_SIZE;
}

Camera* RenderSystem::MainCamera() {
    Camera* main = nullptr;
    m_cameras.ForEach([&](Camera& camera) {
        // The first main camera in the list wins; with none the result is null.
        if (!main && camera.IsMain()) main = &camera;
    });
    return main;
}

std::optional<Image> RenderSystem::TakeCapture() {
    std::optional<Image> capture = std::move(m_capture);
    // Moving from an optional leaves it holding a moved-from image, so it must be reset for the
    // next call to return none.
    m_capture.reset();
    return capture;
}

void RenderSystem::Animate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Each animator chooses its clock; particle systems get the scaled one.
    m_animators.ForEach([&](Animator& animator) { animator.Advance(animator.UsesUnscaledTime() ? unscaled : scaled); });
    m_particles.ForEach([&](ParticleSystem& particles) { particles.Simulate(scaled); });
}

void RenderSystem::Render() {
    if (m_backend) DrawFrame();
}

void RenderSystem::DrawFrame() {
    Camera* camera = MainCamera();
    m_backend->BeginFrame(camera ? camera->BackgroundColor() : NO_CAMERA_CLEAR);
    m_drawn = 0;
    if (camera) {
        PixelSize screen = ScreenSize();
        View view;
        view.world = camera->ViewRect();
        Vector2 size = view.world.Size();
        // The axes scale separately, so the view fills the screen even when their proportions
        // differ.
        view.pixelsPerUnitX = static_cast<float>(screen.width) / size.x;
        view.pixelsPerUnitY = static_cast<float>(screen.height) / size.y;
        m_items.clear();
        CollectRenderers(view);
        CollectParticles(view);
        std::sort(m_items.begin(), m_items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            // Within one layer and order, a higher y is drawn first, so objects lower on the
            // screen cover those behind them. The sequence settles ties because std::sort does not
            // keep equal items in order, and they could otherwise swap between frames.
            if (a.y != b.y) return a.y > b.y;
            return a.sequence < b.sequence;
        });
        for (const DrawItem& item : m_items)
            Emit(item);
        // Counts items, not backend draws; an outlined or flashing sprite takes several.
        m_drawn = static_cast<int>(m_items.size());
    }
    const PixelSize screen = ScreenSize();
    for (RenderOverlay* overlay : m_overlays)
        overlay->DrawOverlay(*m_backend, screen);
    // Read after the overlays so they appear in the capture, and before EndFrame as the backend
    // requires. The request is used up even when the backend returns no pixels.
    if (m_captureNext) {
        m_capture = m_backend->ReadPixels();
        m_captureNext = false;
    }
    m_backend->EndFrame();
}

void RenderSystem::CollectRenderers(const View& view) {
    m_renderers.ForEach([&](SpriteRenderer& renderer) {
        const Sprite* sprite = renderer.GetSprite().get();
        if (!sprite) return;
        const Transform& transform = renderer.GetTransform();
        Vector2 scale = transform.LossyScale();
        if (renderer.FlipX()) scale.x = -scale.x;
        if (renderer.FlipY()) scale.y = -scale.y;
        auto draw = [&](const Sprite& shown, Vector2 position, Color color) {
            Collect(view, shown, position, transform.Rotation(), scale, color, renderer.SortingLayer(),
                    renderer.SortingOrder(), renderer.Flash(), renderer.OutlineColor(), renderer.OutlineWidth());
        };
        if (!renderer.TiledSize()) {
            draw(*sprite, transform.Position(), renderer.GetColor());
            return;
        }
        // Tiles are laid out in the object's own space, each placed by its pivot; culling drops the unseen ones.
        const Vector2 tile = sprite->WorldSize();
        const Vector2 area = *renderer.TiledSize();
        if (tile.x <= 0.0f || tile.y <= 0.0f) return;
        // Only whole tiles are laid, unstretched: an area 100 wide with tiles of 32 gets three
        // columns. An area smaller than a tile still gets one.
        const int columns = std::max(1, static_cast<int>(std::floor(area.x / tile.x)));
        const int rows = std::max(1, static_cast<int>(std::floor(area.y / tile.y)));
        if (const Sprite* baked = renderer.BakedTiles(columns, rows)) {
            // The bake is centred on the object and holds the tint already.
            if (renderer.GetColor().a > 0.0f) draw(*baked, transform.Position(), Colors::WHITE);
            return;
        }
        // Tile positions are centres, but sprites are placed by their pivot. A pivot at y = 0 on a
        // tile 32 high shifts the point by -16, to the tile's bottom edge.
        const Vector2 pivotOffset{(sprite->Pivot().x - 0.5f) * tile.x, (sprite->Pivot().y - 0.5f) * tile.y};
        // Centres the grid on the object: three columns of 32 have their centres at -32, 0 and 32.
        const Vector2 first{-static_cast<float>(columns - 1) * tile.x / 2.0f,
                            -static_cast<float>(rows - 1) * tile.y / 2.0f};
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                Vector2 local = first + Vector2{static_cast<float>(column) * tile.x, static_cast<float>(row) * tile.y};
                // Each tile passes its own position, so tiles are culled and sorted by y one by
                // one.
                draw(*sprite, transform.TransformPoint(local + pivotOffset), renderer.GetColor());
            }
        }
    });
}

void RenderSystem::CollectParticles(const View& view) {
    m_particles.ForEach([&](ParticleSystem& system) {
        const ParticleSettings& settings = system.Settings();
        // Built on first need and kept in a member, because the collected quads point to its
        // texture.
        if (!settings.sprite && !m_dot) m_dot = MakeDot();
        const Sprite& sprite = settings.sprite ? *settings.sprite : *m_dot;
        const float width = std::max(sprite.WorldSize().x, 1e-3f);
        for (const ParticleSystem::Particle& particle : system.Particles()) {
            // The particle's size is its width, and one factor for both axes keeps the sprite's
            // shape: size 8 with a sprite 16 units wide gives 0.5.
            const float scale = particle.size / width;
            Collect(view, sprite, system.ParticleWorldPosition(particle), 0.0f, {scale, scale}, particle.color,
                    settings.sortingLayer, settings.sortingOrder, 0.0f, Colors::CLEAR, 0.0f);
        }
    });
}

void RenderSystem::Collect(const View& view, const Sprite& sprite, Vector2 position, float degrees, Vector2 scale,
                           Color color, int layer, int order, float flash, Color outlineColor, float outlineWidth) {
    if (color.a <= 0.0f || sprite.Rect().width <= 0 || sprite.Rect().height <= 0) return;
    Vector2 corners[4];
    SpriteQuad::WorldCorners(sprite, position, degrees, scale, corners);
    // Outline width is in texels: at one pixel per unit, scale 2 and one texel per unit, a width
    // of 3 becomes 6 screen pixels. The absolute value is needed because flipping makes the scale
    // negative.
    const float screenPerTexel = view.pixelsPerUnitY * std::fabs(scale.y) / sprite.PixelsPerUnit();
    // The outline reaches past the sprite, so it counts toward what the camera sees.
    const float outlineWorld = outlineWidth * std::fabs(scale.y) / sprite.PixelsPerUnit();
    Rect bounds = SpriteQuad::BoundsOf(corners);
    bounds.min -= Vector2{outlineWorld, outlineWorld};
    bounds.max += Vector2{outlineWorld, outlineWorld};
    if (!bounds.Overlaps(view.world)) return;

    DrawItem item;
    item.layer = layer;
    item.order = order;
    item.y = position.y;
    // The list's length before the push numbers the items in collection order.
    item.sequence = static_cast<uint32_t>(m_items.size());
    const Texture& texture = sprite.GetTexture();
    const PixelRect& rect = sprite.Rect();
    const float textureWidth = static_cast<float>(texture.Width());
    const float textureHeight = static_cast<float>(texture.Height());
    item.quad.texture = &texture;
    // Normalises the texel rectangle: x = 32 and width 16 in a texture 128 wide give u from 0.25
    // to 0.375.
    item.quad.u0 = static_cast<float>(rect.x) / textureWidth;
    item.quad.v0 = static_cast<float>(rect.y) / textureHeight;
    item.quad.u1 = static_cast<float>(rect.x + rect.width) / textureWidth;
    item.quad.v1 = static_cast<float>(rect.y + rect.height) / textureHeight;
    for (int i = 0; i < 4; ++i)
        item.quad.corners[i] = view.ToScreen(corners[i]);
    item.quad.color = color;
    item.flash = std::clamp(flash, 0.0f, 1.0f);
    item.outlineColor = outlineColor;
    item.outlinePixels = outlineWidth * screenPerTexel;
    m_items.push_back(item);
}

void RenderSystem::Emit(const DrawItem& item) {
    if (item.outlinePixels > 0.0f && item.outlineColor.a > 0.0f) {
        QuadDraw outline = item.quad;
        outline.silhouette = true;
        // Multiplied by the sprite's alpha so the outline fades along with it.
        outline.color = item.outlineColor.WithAlpha(item.outlineColor.a * item.quad.color.a);
        for (const Vector2& offset : OUTLINE_OFFSETS) {
            for (int i = 0; i < 4; ++i)
                outline.corners[i] = item.quad.corners[i] + offset * item.outlinePixels;
            m_backend->Draw(outline);
        }
    }
    // Drawn after the eight shifted silhouettes, so an opaque sprite leaves only their rim
    // showing.
    m_backend->Draw(item.quad);
    if (item.flash > 0.0f) {
        QuadDraw flash = item.quad;
        flash.silhouette = true;
        // White at this alpha blends over the sprite: a flash of 0.5 on an opaque sprite moves its
        // colours halfway to white.
        flash.color = Colors::WHITE.WithAlpha(item.flash * item.quad.color.a);
        m_backend->Draw(flash);
    }
}

}  // namespace engine
