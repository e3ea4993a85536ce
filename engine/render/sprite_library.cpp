/*
 * Turns resource paths into shared sprites through one process-wide cache. Load answers from the
 * cache first, then tries a PNG, then a JSON shape description that is parsed, rasterized and
 * wrapped in a texture. Register and the release calls edit the same cache, so they decide what
 * the next Load returns.
 */
#include "engine/render/sprite_library.h"

#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/shape_description.h"
#include "engine/render/shape_rasterizer.h"

namespace engine {
namespace {

// Keyed by root and path, so a test that points the resources elsewhere never gets another root's sprite.
using Cache = std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>;

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::string CacheKey(std::string_view path) {
    return Resources::Root() + "|" + std::string(path);
}

std::shared_ptr<const Sprite> LoadPicture(const std::filesystem::path& file, std::string_view path) {
    std::optional<Image> image = Image::LoadPng(file.string());
    if (!image) return nullptr;
    auto texture = std::make_shared<const Texture>(std::move(*image), std::string(path));
    // A picture carries no settings of its own here, so it gets a centred pivot and one pixel per
    // unit, unlike a shape, whose description supplies both.
    return Sprite::Create(std::move(texture), {0.5f, 0.5f}, 1.0f, std::string(path));
}

}  // namespace

std::shared_ptr<const Sprite> SpriteLibrary::FromShapeJson(std::string_view json, std::string_view name) {
    std::optional<ShapeDescription> description = ShapeDescription::Parse(json, name);
    if (!description) return nullptr;
    auto texture = std::make_shared<const Texture>(ShapeRasterizer::Rasterize(*description), std::string(name));
    return Sprite::Create(std::move(texture), description->pivot, description->pixelsPerUnit, std::string(name));
}

std::shared_ptr<const Sprite> SpriteLibrary::Load(std::string_view path) {
    Cache& cache = TheCache();
    std::string key = CacheKey(path);
    // A hit may be a stored null, which is returned without another attempt.
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Refused paths return before the cache is filled, so each such call logs again.
    if (path.empty() || std::filesystem::path(path).is_absolute() || path.find("..") != std::string_view::npos) {
        Log::Error("sprites: refusing path outside the resources root: \"{}\"", path);
        return nullptr;
    }
    std::shared_ptr<const Sprite> sprite;
    std::filesystem::path picture = std::filesystem::path(Resources::Root()) / std::string(path);
    picture += ".png";
    std::error_code error;
    // The error_code overload reports a failed file query as false instead of throwing. Once a
    // picture exists it is the only source tried: if it cannot be loaded, the JSON is not used
    // instead.
    if (std::filesystem::is_regular_file(picture, error)) {
        sprite = LoadPicture(picture, path);
    } else if (std::optional<std::string> text = Resources::LoadText(std::string(path) + ".json")) {
        sprite = FromShapeJson(*text, path);
    } else {
        Log::Error("sprites: no picture or shape description at \"{}\" under {}", path, Resources::Root());
    }
    // A failure is kept too, so a missing sprite is reported once and not looked for on every use.
    cache.emplace(std::move(key), sprite);
    return sprite;
}

void SpriteLibrary::Register(std::string_view path, std::shared_ptr<const Sprite> sprite) {
    // Assignment replaces an existing entry, including a remembered failure.
    TheCache()[CacheKey(path)] = std::move(sprite);
}

void SpriteLibrary::Release(std::string_view path) {
    // Renderers still holding the sprite keep it alive; the next Load of this path starts afresh.
    TheCache().erase(CacheKey(path));
}

void SpriteLibrary::ReleaseAll() {
    TheCache().clear();
}

}  // namespace engine
