#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Texture;
}

/// Where one picture sits in the emoji atlas: its cell's lower-left corner and side, in the atlas's texture
/// coordinates (0 to 1, y up from the lower left).
struct EmojiInfo {
    float x = 0.0f;
    float y = 0.0f;
    float size = 0.0f;
};

/// The pictures emoji texts may show, by code as written ("[9]"), and the atlas they come from. One per process,
/// read on first use from the text resource "UI/emoji" and the sprite "UI/emoji_atlas".
class EmojiTable final {
public:
    static constexpr std::string_view RESOURCE = "UI/emoji";
    static constexpr std::string_view ATLAS = "UI/emoji_atlas";

    /// The process's table, built on first use. A missing resource or atlas is logged and leaves it empty or
    /// without a texture.
    static const EmojiTable& Get();
    /// Forgets the process's table: the next `Get` reads the resources again.
    static void Reset();

    /// The table of a resource text: LF lines, a header first, TAB columns (1 code, 3 x, 4 y, 5 size; the others
    /// unused). A line with fewer than six columns, a column that is no real or a duplicate code is logged with
    /// `source` and its line number, and skipped.
    static EmojiTable Parse(std::string_view text, std::string_view source);

    /// The picture of `code`, or null when the table has none.
    const EmojiInfo* Find(std::string_view code) const;
    size_t Size() const { return m_infos.size(); }
    /// The atlas texture, or null when it is missing.
    const std::shared_ptr<const engine::Texture>& Atlas() const { return m_atlas; }

private:
    std::map<std::string, EmojiInfo, std::less<>> m_infos;
    std::shared_ptr<const engine::Texture> m_atlas;
};
