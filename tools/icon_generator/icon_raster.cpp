/*
 * Rasterizes shape descriptions and blends the resulting pictures together. Generated entries and
 * files on disk both go through the same parse from text, so an entry is drawn from exactly the
 * text that Text() produces, rounding included.
 */
#include "tools/icon_generator/icon_raster.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/render/shape_description.h"
#include "engine/render/shape_rasterizer.h"

namespace {

engine::Image DrawText(const std::string& text, const std::string& name) {
    const std::optional<engine::ShapeDescription> description = engine::ShapeDescription::Parse(text, name);
    if (!description) throw std::runtime_error("the icon " + name + " is no valid shape description");
    return engine::ShapeRasterizer::Rasterize(*description);
}

/// `over` laid on `under`, both with straight alpha: over transparent pixels the picture is copied as it is.
engine::Color32 Over(engine::Color32 under, engine::Color32 over) {
    // This also keeps the divisor below above zero: with some alpha underneath, the sum cannot be
    // 0.
    if (under.a == 0) return over;
    // The combined alpha is scaled by 255 * 255. White at alpha 128 over opaque black gives 65025,
    // and each channel becomes (255 * 128 * 255 + 32512) / 65025 = 128. Adding half the divisor
    // rounds to nearest.
    const int alpha = over.a * 255 + under.a * (255 - over.a);
    const auto channel = [&](uint8_t below, uint8_t above) {
        return static_cast<uint8_t>((above * over.a * 255 + below * under.a * (255 - over.a) + alpha / 2) / alpha);
    };
    return {channel(under.r, over.r), channel(under.g, over.g), channel(under.b, over.b),
            static_cast<uint8_t>((alpha + 127) / 255)};
}

}  // namespace

engine::Image IconRaster::Draw(const IconEntry& entry) {
    return DrawText(entry.Text(), entry.path);
}

engine::Image IconRaster::DrawFile(const std::filesystem::path& source) {
    std::ifstream file(source);
    if (!file.is_open()) throw std::runtime_error("cannot read " + source.string());
    std::stringstream text;
    text << file.rdbuf();
    return DrawText(text.str(), source.string());
}

void IconRaster::Paste(engine::Image& target, const engine::Image& picture, int left, int top, int scale) {
    // Walks the enlarged picture and divides back to find the source pixel: at scale 3, columns 0
    // to 2 read source column 0.
    for (int y = 0; y < picture.Height() * scale; ++y)
        for (int x = 0; x < picture.Width() * scale; ++x)
            target.SetPixel(left + x, top + y,
                            Over(target.GetPixel(left + x, top + y), picture.GetPixel(x / scale, y / scale)));
}
