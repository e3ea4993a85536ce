/*
 * Parses a tab-separated resource into a map from code to atlas cell and keeps one such table for
 * the process. Get builds it on the first call, Parse filling the map and Get adding the atlas
 * texture, and Reset drops it. Bad lines are logged and left out, so one of them does not cost the
 * rest of the table.
 */
#include "ui/text/emoji_table.h"

#include <charconv>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/sprite_library.h"

namespace {

// Zero-based positions in a split line. COLUMN_COUNT is the least a line needs for SIZE_COLUMN to
// exist; further columns are ignored.
constexpr size_t CODE_COLUMN = 1;
constexpr size_t X_COLUMN = 3;
constexpr size_t Y_COLUMN = 4;
constexpr size_t SIZE_COLUMN = 5;
constexpr size_t COLUMN_COUNT = 6;

// The parts are views into `text`, which must outlive them. Empty parts are kept, so "a", TAB,
// TAB, "b" gives three and later columns keep their index.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::optional<float> ParseReal(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "0.5x" would pass as 0.5
    // without the check on `end`. A carriage return after the last column is refused the same way.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<EmojiTable>& Instance() {
    static std::optional<EmojiTable> table;
    return table;
}

}  // namespace

const EmojiTable& EmojiTable::Get() {
    std::optional<EmojiTable>& table = Instance();
    if (table) return *table;
    std::optional<std::string> text = engine::Resources::LoadText(RESOURCE);
    // The table is set even when the resource is missing, so a failed load is not tried again
    // until Reset.
    table = text ? Parse(*text, RESOURCE) : EmojiTable{};
    if (std::shared_ptr<const engine::Sprite> atlas = engine::SpriteLibrary::Load(ATLAS)) {
        table->m_atlas = atlas->SharedTexture();
    } else {
        engine::Log::Warning("EmojiTable: no atlas \"{}\"; emoji texts draw no pictures", ATLAS);
    }
    return *table;
}

void EmojiTable::Reset() {
    // Pointers that Find gave out from the old table dangle after this.
    Instance().reset();
}

EmojiTable EmojiTable::Parse(std::string_view text, std::string_view source) {
    EmojiTable table;
    const std::vector<std::string_view> lines = Split(text, '\n');
    // The first line names the columns.
    for (size_t index = 1; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        // A text that ends in a line feed splits into an empty last part, which is no error.
        if (line.empty()) continue;
        const size_t number = index + 1;
        const std::vector<std::string_view> columns = Split(line, '\t');
        if (columns.size() < COLUMN_COUNT) {
            engine::Log::Error("{} line {}: {} columns, {} needed; the line is skipped", source, number, columns.size(),
                               COLUMN_COUNT);
            continue;
        }
        const std::optional<float> x = ParseReal(columns[X_COLUMN]);
        const std::optional<float> y = ParseReal(columns[Y_COLUMN]);
        const std::optional<float> size = ParseReal(columns[SIZE_COLUMN]);
        if (!x || !y || !size) {
            engine::Log::Error("{} line {}: x \"{}\", y \"{}\" and size \"{}\" must be reals; the line is skipped",
                               source, number, columns[X_COLUMN], columns[Y_COLUMN], columns[SIZE_COLUMN]);
            continue;
        }
        const std::string_view code = columns[CODE_COLUMN];
        // emplace never overwrites, so the first line with a code wins.
        if (!table.m_infos.emplace(std::string(code), EmojiInfo{*x, *y, *size}).second) {
            engine::Log::Error("{} line {}: code {} is listed twice; the line is skipped", source, number, code);
        }
    }
    return table;
}

const EmojiInfo* EmojiTable::Find(std::string_view code) const {
    // The map's transparent comparison takes the view as it is, without building a string.
    auto found = m_infos.find(code);
    return found == m_infos.end() ? nullptr : &found->second;
}
