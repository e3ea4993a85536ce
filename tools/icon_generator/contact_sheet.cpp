/*
 * Draws the icons and then the extra drawings into a grid of equal cells on a grey sheet, and
 * saves it as one PNG. The pictures are all drawn first, because their number sets the sheet's
 * height and a failed drawing then leaves no sheet behind.
 */
#include "tools/icon_generator/contact_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/image.h"
#include "tools/icon_generator/icon_raster.h"

namespace {

constexpr int COLUMNS = 16;
constexpr int GAP = 8;
constexpr int CELL = IconEntry::SIZE + GAP;
constexpr engine::Color32 CARD_GREY{74, 78, 89, 255};

}  // namespace

void ContactSheet::Write(const std::filesystem::path& file, const std::vector<IconEntry>& entries,
                         const std::vector<std::filesystem::path>& extraDrawings) {
    std::vector<engine::Image> pictures;
    for (const IconEntry& entry : entries)
        pictures.push_back(IconRaster::Draw(entry));
    for (const std::filesystem::path& drawing : extraDrawings)
        pictures.push_back(IconRaster::DrawFile(drawing));

    // Rounds up, so 17 pictures take 2 rows. The extra GAP in the sheet's size closes the right
    // and bottom edges.
    const int rows = static_cast<int>((pictures.size() + COLUMNS - 1) / COLUMNS);
    engine::Image sheet(COLUMNS * CELL + GAP, rows * CELL + GAP);
    for (int y = 0; y < sheet.Height(); ++y)
        for (int x = 0; x < sheet.Width(); ++x)
            sheet.SetPixel(x, y, CARD_GREY);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const engine::Image& picture = pictures[i];
        // Smaller art (the 32-pixel boxes) is shown as the card would stretch it.
        const int scale = std::max(1, IconEntry::SIZE / std::max(1, std::max(picture.Width(), picture.Height())));
        IconRaster::Paste(sheet, picture, GAP + static_cast<int>(i % COLUMNS) * CELL,
                          GAP + static_cast<int>(i / COLUMNS) * CELL, scale);
    }
    if (!sheet.SavePng(file.string())) throw std::runtime_error("cannot write the contact sheet " + file.string());
}
