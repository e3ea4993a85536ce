/*
 * Turns an existing shape description file into an icon entry by resolving its mirrors, then
 * rotating and scaling the parts about the icon's centre.
 */
#include "tools/icon_generator/drawing_icons.h"

#include <fstream>
#include <stdexcept>

#include "tools/icon_generator/part_transform.h"

using nlohmann::json;

IconEntry DrawingIcons::Fitted(const std::string& path, const std::filesystem::path& source, double degrees,
                               double size) {
    std::ifstream file(source);
    // Parsing without exceptions and with comments allowed yields a discarded value on bad input,
    // so a missing file and broken JSON meet the same check.
    const json description = file.is_open() ? json::parse(file, nullptr, false, true) : json(json::value_t::discarded);
    if (description.is_discarded() || !description.contains("parts") || !description.contains("size"))
        throw std::runtime_error("cannot read the drawing " + source.string() + " for " + path);
    const json parts = PartTransform::WithoutMirrors(description["parts"], description["size"][0].get<double>());
    return {path,
            PartTransform::Fitting(parts, degrees, {IconEntry::SIZE / 2.0, IconEntry::SIZE / 2.0}, size).Apply(parts)};
}
