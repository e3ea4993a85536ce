/*
 * Builds one texture holding a grid of tinted tile copies and wraps it in a sprite. The tint is
 * applied to a single tile, and the grid is then filled by plain memory copies, so the tinting
 * cost does not grow with the number of tiles.
 */
#include "engine/render/tile_baker.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/render/quad_resampler.h"

namespace engine {

std::shared_ptr<const Sprite> TileBaker::Bake(const Sprite& tile, int columns, int rows, Color tint) {
    const PixelRect& region = tile.Rect();
    // Widened before multiplying, so huge counts reach the limit check instead of overflowing an
    // int: 64 × 100,000,000 is 6.4 billion.
    const int64_t width = static_cast<int64_t>(region.width) * columns;
    const int64_t height = static_cast<int64_t>(region.height) * rows;
    if (columns <= 0 || rows <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        Log::Warning("render: {} × {} tiles of \"{}\" would be {} × {} pixels; they are drawn one by one", columns,
                     rows, tile.Name(), width, height);
        return nullptr;
    }
    // One tinted tile, then copied row by row into its places.
    const Image one =
        QuadResampler::Resample(tile.GetTexture().GetImage(), region, region.width, region.height, tint, false);
    Image baked(static_cast<int>(width), static_cast<int>(height));
    const size_t tileRow = static_cast<size_t>(region.width) * 4;
    for (int y = 0; y < baked.Height(); ++y) {
        // The source row wraps at the tile's height: with 16-pixel tiles, baked row 35 reads tile
        // row 3.
        const uint8_t* source = one.Data() + static_cast<size_t>(y % region.height) * tileRow;
        uint8_t* target = baked.Data() + static_cast<size_t>(y) * tileRow * static_cast<size_t>(columns);
        for (int column = 0; column < columns; ++column)
            std::memcpy(target + static_cast<size_t>(column) * tileRow, source, tileRow);
    }
    auto texture = std::make_shared<const Texture>(std::move(baked), tile.Name() + " baked");
    // Keeping the tile's pixels per unit keeps each copy at the tile's world size.
    return Sprite::Create(std::move(texture), {0.5f, 0.5f}, tile.PixelsPerUnit(), tile.Name() + " baked");
}

}  // namespace engine
