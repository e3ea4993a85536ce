/*
 * Builds small vector pictures as JSON arrays of shape parts and hands them out by key.
 * Coordinates run roughly from 0 to 64 with y pointing up and (32, 32) as the centre. Parts are
 * listed from back to front, so their order within an array decides what covers what. For finds
 * the key in Table and runs the matching builder; callers then move, turn or scale the result with
 * PartTransform.
 */
#include "tools/icon_generator/glyphs.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/icon_generator/part_transform.h"
#include "tools/icon_generator/shape_parts.h"

using nlohmann::json;
using P = ShapeParts::Point;
using SP = ShapeParts;

namespace {

constexpr const char* INK = "#1d1626";
constexpr const char* WHITE = "#ffffff";

// The gradient runs between fixed heights, 58 down to 6, and not over a part's own bounds. Parts
// of one glyph that share this paint therefore blend without a visible seam.
json Vertical(const std::string& top, const std::string& bottom) {
    return SP::Linear({0, 58}, {0, 6}, {top, bottom});
}

// Two discs and a triangle share one paint. At y = 35 the left disc reaches out to x = 9, so the
// triangle's corner at 9.5 stays inside it and the outline has no step. The last ellipse is a
// translucent highlight, with its alpha in the final two hex digits.
json Heart(const json& paint) {
    return json::array({SP::Circle({21, 40}, 13, paint), SP::Circle({43, 40}, 13, paint),
                        SP::Polygon({{9.5, 35}, {54.5, 35}, {32, 9}}, paint),
                        SP::Ellipse({19, 44}, {4.5, 3}, 35, "#ffffffb0")});
}

json MaxHp() {
    return Heart(Vertical("#ff8787", "#c92a2a"));
}

json HpRegeneration() {
    json parts = Heart(Vertical("#fcc2d7", "#e64980"));
    // The upright bar's ink outline would cut across the level one. The last, slightly smaller
    // rectangle has no outline and paints over those lines, leaving a single plus.
    SP::Append(parts, json::array({SP::Stroked(SP::Rect({32, 33}, {26, 9}, 3, 0, "#51cf66"), 2, INK),
                                   SP::Stroked(SP::Rect({32, 33}, {9, 26}, 3, 0, "#51cf66"), 2, INK),
                                   SP::Rect({32, 33}, {24, 7}, 2, 0, "#51cf66")}));
    return parts;
}

json Lifesteal() {
    const json paint = Vertical("#f06595", "#7a0f35");
    // At y = 29 the disc is about 16.2 wide on either side of the centre, and the triangle takes
    // 15.5, so the drop's point grows out of the disc smoothly.
    return json::array({SP::Circle({32, 24}, 17, paint), SP::Polygon({{16.5, 29}, {47.5, 29}, {32, 59}}, paint),
                        SP::Polygon({{22, 30}, {29, 30}, {25.5, 19}}, WHITE),
                        SP::Polygon({{35, 30}, {42, 30}, {38.5, 19}}, WHITE),
                        SP::Ellipse({25, 40}, {2.5, 5}, -25, "#ffffff90")});
}

json PercentDamage() {
    const std::string violet = "#cc5de8";
    // Each ring is a violet disc with a smaller pale disc on top; the pale ones come last or they
    // would be covered.
    return json::array({SP::Line({{47, 55}, {17, 9}}, 8, violet),
                        SP::Stroked(SP::Circle({19, 45}, 7, violet), 6, violet),
                        SP::Stroked(SP::Circle({45, 19}, 7, violet), 6, violet), SP::Circle({19, 45}, 4, "#f3d9fa"),
                        SP::Circle({45, 19}, 4, "#f3d9fa")});
}

/// Drawn upright, then leant like the weapons on their cards.
json MeleeDamage() {
    // The blade's gradient runs across it, from x = 27 to 37, so changing its width means changing
    // these ends too.
    const json upright = json::array({
        SP::Polygon({{27, 22}, {37, 22}, {37, 50}, {32, 60}, {27, 50}},
                    SP::Linear({27, 0}, {37, 0}, {WHITE, "#ced4da", "#868e96"})),
        SP::Line({{32, 25}, {32, 52}}, 1.5, "#868e96"),
        SP::Rect({32, 20}, {24, 6}, 2, 0, "#fab005"),
        SP::Rect({32, 11}, {6, 12}, 2, 0, "#8a5a2b"),
        SP::Circle({32, 4}, 4, "#fab005"),
    });
    // Fitting measures the upright parts to work out the transform and Apply uses it on the same
    // list, so the turned sword is still centred and 60 in size.
    return PartTransform::Fitting(upright, -45, {32, 32}, 60).Apply(upright);
}

json RangedDamage() {
    const std::string blue = "#4dabf7";
    // The fully transparent fill leaves just the stroke visible, which makes the disc a ring. The
    // four ticks cross it and stop short of the red centre.
    return json::array({SP::Stroked(SP::Circle({32, 32}, 19, "#00000000"), 7, blue),
                        SP::Line({{32, 4}, {32, 18}}, 6, blue), SP::Line({{32, 46}, {32, 60}}, 6, blue),
                        SP::Line({{4, 32}, {18, 32}}, 6, blue), SP::Line({{46, 32}, {60, 32}}, 6, blue),
                        SP::Circle({32, 32}, 5, "#e03131")});
}

json ElementalDamage() {
    return json::array({SP::Circle({32, 23}, 17, Vertical("#ffd43b", "#e8590c")),
                        SP::Polygon({{15.5, 26}, {48.5, 26}, {43, 42}, {34, 60}, {30, 46}, {22, 50}, {19, 38}},
                                    SP::Linear({0, 60}, {0, 20}, {"#ff6b6b", "#fd7e14"})),
                        SP::Circle({32, 19}, 8, "#fff3bf"),
                        SP::Polygon({{24.5, 21}, {39.5, 21}, {33, 38}}, "#ffe066")});
}

json AttackSpeed() {
    const std::string cyan = "#3bc9db";
    // Two equal chevrons, 22 apart; the thin pale lines light just their upper arms.
    return json::array(
        {SP::Line({{10, 52}, {28, 32}, {10, 12}}, 9, cyan), SP::Line({{32, 52}, {50, 32}, {32, 12}}, 9, cyan),
         SP::Line({{11, 50}, {27, 32}}, 2.5, "#c5f6fa"), SP::Line({{33, 50}, {49, 32}}, 2.5, "#c5f6fa")});
}

json CritChance() {
    return json::array({SP::Star({32, 32}, 30, 14, 8, SP::Radial({32, 32}, 30, {"#fff3bf", "#ff922b", "#e03131"})),
                        SP::Star({32, 32}, 12, 6, 4, WHITE)});
}

json Engineering() {
    json parts = json::array();
    // Each bar crosses the hub, so four bars make eight teeth.
    for (int bar = 0; bar < 4; ++bar)
        parts.push_back(SP::Rect({32, 32}, {11, 58}, 2, bar * 45.0, "#adb5bd"));
    // Drawn after the bars to hide their crossing. A bar reaches 29 from the centre and this disc
    // 21, so 8 of each tooth shows.
    parts.push_back(SP::Circle({32, 32}, 21, SP::Radial({26, 38}, 26, {"#e9ecef", "#868e96"})));
    parts.push_back(SP::Stroked(SP::Circle({32, 32}, 8, "#495057"), 2, INK));
    return parts;
}

json Range() {
    const std::string teal = "#20c997";
    // The shaft ends at 13 and 51, inside both arrowheads, so its thick ends do not blunt the tips
    // at 6 and 58.
    return json::array({SP::Line({{13, 13}, {51, 51}}, 7, teal), SP::Polygon({{58, 58}, {36, 54}, {54, 36}}, teal),
                        SP::Polygon({{6, 6}, {28, 10}, {10, 28}}, teal), SP::Line({{16, 16}, {48, 48}}, 2, "#c3fae8")});
}

json Armor() {
    return json::array({SP::Polygon({{32, 60}, {54, 52}, {52, 28}, {44, 14}, {32, 4}, {20, 14}, {12, 28}, {10, 52}},
                                    Vertical("#748ffc", "#364fc7")),
                        SP::Polygon({{32, 54}, {47, 48}, {46, 29}, {32, 11}}, "#dbe4ff80"),
                        SP::Line({{32, 55}, {32, 10}}, 3, "#dbe4ff")});
}

json Dodge() {
    json parts = json::array();
    const std::vector<std::string> shades = {"#e5dbff", "#b197fc", "#845ef7"};
    // The centres step from (22, 40) to (31, 31) and (40, 22) while the angle falls from 35 to 23
    // and 11, which fans the feathers out. The loop indexes `shades`, so the two must keep the
    // same count.
    for (int feather = 0; feather < 3; ++feather)
        parts.push_back(SP::Stroked(
            SP::Ellipse({22.0 + feather * 9, 40.0 - feather * 9}, {24, 6.5}, 35 - feather * 12.0, shades[feather]), 1.5,
            INK));
    parts.push_back(SP::Line({{6, 20}, {18, 20}}, 3, "#b197fc"));
    parts.push_back(SP::Line({{10, 12}, {24, 12}}, 3, "#b197fc"));
    return parts;
}

json Speed() {
    return json::array(
        {SP::Polygon({{38, 61}, {14, 30}, {30, 30}, {24, 3}, {50, 38}, {34, 38}}, Vertical("#fff3bf", "#fab005")),
         SP::Line({{36, 55}, {21, 34}}, 2, WHITE)});
}

json Luck() {
    const json leaf = Vertical("#69db7c", "#2b8a3e");
    // The stem comes first so that the leaves cover its upper end.
    json parts = json::array({SP::Line({{32, 30}, {38, 6}}, 5, "#2b8a3e")});
    for (const P center : {P{22, 42}, P{42, 42}, P{22, 26}, P{42, 26}})
        parts.push_back(SP::Circle(center, 11.5, leaf));
    // The leaf centres lie about 12.8 from (32, 34) but have a radius of 11.5, which leaves a
    // small hole in the middle; this disc fills it.
    parts.push_back(SP::Circle({32, 34}, 5, "#b2f2bb"));
    return parts;
}

json Harvesting() {
    const json grain = Vertical("#ffe8a1", "#d9a441");
    json parts = json::array({SP::Line({{32, 4}, {32, 46}}, 4, "#a47a2c")});
    // Pairs of grains at y = 22, 33 and 44, mirrored about the stalk by opposite angles; the
    // single grain at 54 tops the ear.
    for (int row = 0; row < 3; ++row) {
        const double y = 22.0 + row * 11;
        parts.push_back(SP::Ellipse({24, y}, {9, 4.5}, 40, grain));
        parts.push_back(SP::Ellipse({40, y}, {9, 4.5}, -40, grain));
    }
    parts.push_back(SP::Ellipse({32, 54}, {4.5, 8}, 0, grain));
    return parts;
}

json Materials() {
    // The lighter and the translucent darker shapes lie over the full outline and share its lower
    // tip, which gives the facets.
    return json::array({SP::Polygon({{32, 60}, {54, 40}, {32, 4}, {10, 40}}, Vertical("#8ce99a", "#2b8a3e")),
                        SP::Polygon({{32, 60}, {43, 40}, {32, 4}, {21, 40}}, "#b2f2bb"),
                        SP::Polygon({{10, 40}, {54, 40}, {32, 4}}, "#2f9e4490")});
}

json Economy() {
    return json::array({SP::Circle({32, 32}, 26, Vertical("#ffe066", "#e67700")),
                        SP::Stroked(SP::Circle({32, 32}, 18, "#fcc419"), 3, "#e67700"),
                        SP::Rect({32, 32}, {9, 9}, 1, 45, "#e67700"), SP::Ellipse({22, 44}, {5, 3}, 35, "#ffffffb0")});
}

json Exploration() {
    const json paint = Vertical("#ff8787", "#c92a2a");
    // At y = 32 the disc is about 16.1 to each side of the centre and the triangle 16, so the pin
    // narrows without a notch.
    return json::array({SP::Circle({32, 40}, 18, paint), SP::Polygon({{16, 32}, {48, 32}, {32, 4}}, paint),
                        SP::Circle({32, 40}, 7, WHITE)});
}

json Xp() {
    return json::array(
        {SP::Star({32, 31}, 29, 12, 5, Vertical("#bac8ff", "#4c6ef5")), SP::Star({32, 31}, 11, 5, 5, WHITE)});
}

json Explosive() {
    // The fuse starts at (40, 44), 20 from the ball's centre and thus within its radius of 22, so
    // the ball drawn next hides that end.
    return json::array({SP::Line({{40, 44}, {48, 54}}, 5, "#8a5a2b"),
                        SP::Circle({28, 28}, 22, SP::Radial({22, 36}, 28, {"#868e96", "#343a40", INK})),
                        SP::Star({52, 56}, 10, 4, 6, "#ffd43b"), SP::Ellipse({20, 36}, {6, 4}, 35, "#ffffff80")});
}

json Special() {
    return json::array(
        {SP::Star({30, 30}, 28, 7, 4, Vertical("#f3d9fa", "#be4bdb")), SP::Star({50, 50}, 11, 3, 4, "#fff3bf")});
}

json Skull() {
    // The ink lines at the bottom edge part the teeth. CardIcons::Difficulties scales this glyph
    // down onto its disc.
    return json::array({SP::Circle({32, 37}, 21, "#f1f3f5"), SP::Rect({32, 16}, {24, 16}, 4, 0, "#f1f3f5"),
                        SP::Circle({24, 36}, 6, INK), SP::Circle({40, 36}, 6, INK),
                        SP::Polygon({{32, 29}, {28, 22}, {36, 22}}, INK), SP::Line({{26, 14}, {26, 9}}, 2, INK),
                        SP::Line({{32, 14}, {32, 9}}, 2, INK), SP::Line({{38, 14}, {38, 9}}, 2, INK)});
}

json Lock() {
    // The shackle is a hollow rounded rectangle whose radius of 12 is half its width, giving a
    // round top. The body, drawn afterwards, covers its lower part.
    return json::array({SP::Stroked(SP::Rect({32, 40}, {24, 30}, 12, 0, "#00000000"), 7, "#adb5bd"),
                        SP::Rect({32, 20}, {40, 30}, 5, 0, Vertical("#ffe066", "#e67700")),
                        SP::Circle({32, 24}, 4.5, INK), SP::Rect({32, 16}, {4, 10}, 1.5, 0, INK)});
}

// Built on first use and kept. It stores the builder functions rather than finished glyphs, and
// std::less<> lets a string_view be looked up without making a std::string.
const std::map<std::string, std::function<json()>, std::less<>>& Table() {
    static const std::map<std::string, std::function<json()>, std::less<>> table = {
        {"stat_max_hp", MaxHp},
        {"stat_hp_regeneration", HpRegeneration},
        {"stat_lifesteal", Lifesteal},
        {"stat_percent_damage", PercentDamage},
        {"stat_melee_damage", MeleeDamage},
        {"stat_ranged_damage", RangedDamage},
        {"stat_elemental_damage", ElementalDamage},
        {"stat_attack_speed", AttackSpeed},
        {"stat_crit_chance", CritChance},
        {"stat_engineering", Engineering},
        {"stat_range", Range},
        {"stat_armor", Armor},
        {"stat_dodge", Dodge},
        {"stat_speed", Speed},
        {"stat_luck", Luck},
        {"stat_harvesting", Harvesting},
        {"materials", Materials},
        {"economy", Economy},
        {"exploration", Exploration},
        {"xp", Xp},
        {"explosive", Explosive},
        {"special", Special},
        {"skull", Skull},
        {"lock", Lock},
    };
    return table;
}

}  // namespace

// An unknown key gives an empty array, which callers can test for, as CardIcons::Upgrades does to
// skip a path. A known key builds a new glyph on each call, so the caller may change it freely.
json Glyphs::For(std::string_view key) {
    const auto found = Table().find(key);
    return found == Table().end() ? json::array() : found->second();
}
