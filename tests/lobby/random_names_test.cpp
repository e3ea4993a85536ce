/*
 * Checks two nickname tables, the one with ideographs and the English one, and two ways to take a
 * name: a random draw through the port and a pick by id. The table tests decode entries into code
 * points with Decode and put those through the small predicates below it. The draw test swaps the
 * engine's random source for a queue, so it can fix the index and see the range asked for. The
 * font test compares glyph metrics with those of the missing-glyph box and is skipped where the
 * font file does not exist.
 */
#include "lobby/random_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/framework/port.h"
#include "engine/core/random.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace {

/// Answers integer draws from a queue and records every range asked for.
class QueuedDraws final : public engine::RandomService {
public:
    using engine::RandomService::Range;
    // A test must queue at least as many answers as it causes draws, since front() on an empty
    // deque is undefined. The answer is returned as queued, not fitted to [min, max). The
    // using-declaration above keeps other Range overloads of the base visible, which this override
    // would otherwise hide.
    int Range(int min, int max) override {
        ranges.emplace_back(min, max);
        const int value = answers.front();
        answers.pop_front();
        return value;
    }
    std::deque<int> answers;
    std::vector<std::pair<int, int>> ranges;
};

/// The code points of `text`, or none when it is not valid UTF-8 (overlong forms and surrogates included).
std::optional<std::vector<char32_t>> Decode(std::string_view text) {
    std::vector<char32_t> points;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // Number of continuation bytes, found by testing the highest leads first; 4 marks a byte
        // that cannot lead. That covers the continuation bytes 0x80 to 0xBF and also 0xC0 and
        // 0xC1, which could begin nothing but overlong forms. A lead of 0xE5 gives 2.
        const size_t trail = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 4;
        // The length is checked before the inner loop reads ahead. With two bytes left of a
        // three-byte character, at is 1 past the lead and 1 + 2 > 2 refuses it.
        if (trail == 4 || lead > 0xF4 || at + trail > text.size()) return std::nullopt;
        // The payload of the lead shrinks as the sequence grows: the mask is 0x1F for one trailing
        // byte, 0x0F for two and 0x07 for three.
        char32_t c = trail == 0 ? lead : lead & (0x3Fu >> trail);
        for (size_t i = 0; i < trail; ++i) {
            const auto next = static_cast<unsigned char>(text[at++]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (next & 0x3Fu);
        }
        // Overlong forms show up as values too small for their length: E0 80 80 decodes to 0,
        // below 0x800. The upper limit is still needed after the lead check, because F4 90 80 80
        // has a valid lead but gives 0x110000.
        const char32_t shortest = trail == 1 ? 0x80 : trail == 2 ? 0x800 : trail == 3 ? 0x10000 : 0;
        if (c < shortest || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
        points.push_back(c);
    }
    return points;
}

// Code points from 0x10000 up take a surrogate pair in UTF-16, so a name of two ideographs and one
// emoji such as U+1F600 counts 4 units.
size_t Utf16Units(const std::vector<char32_t>& points) {
    size_t units = 0;
    for (char32_t c : points)
        units += c >= 0x10000 ? 2 : 1;
    return units;
}

// Unified ideographs, Extension A and the compatibility block. Kana and ideographs beyond U+FFFF
// do not count.
bool IsIdeograph(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF);
}

/// Code points a name line would show as nothing or as a box: controls, invisible formatting, private use.
bool IsUnshowable(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || c == 0xAD || (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000;
}

class RandomNamesTest : public test::EngineTest {
protected:
    // Takes the reference before the pointer is moved into the engine. The object itself stays
    // where it is, so the result is valid for as long as the engine keeps this random source.
    QueuedDraws& ScriptDraws(std::initializer_list<int> answers) {
        auto random = std::make_unique<QueuedDraws>();
        QueuedDraws& draws = *random;
        draws.answers = answers;
        engine.SetRandom(std::move(random));
        return draws;
    }
};

TEST_F(RandomNamesTest, EveryNicknameIsAShowableNameOfTwoToFourteenUnitsWithAnIdeograph) {
    size_t fourToSeven = 0;
    for (size_t i = 0; i < RandomNames::RandomNameArray.size(); ++i) {
        const std::string_view name = RandomNames::RandomNameArray[i];
        const std::optional<std::vector<char32_t>> points = Decode(name);
        // Has to be an ASSERT, as the next line dereferences the optional.
        ASSERT_TRUE(points.has_value()) << "entry " << i << " is not valid UTF-8";
        const size_t units = Utf16Units(*points);
        EXPECT_GE(units, 2u) << "entry " << i << ": " << name;
        EXPECT_LE(units, 14u) << "entry " << i << ": " << name;
        EXPECT_TRUE(std::ranges::any_of(*points, IsIdeograph)) << "entry " << i << ": " << name;
        EXPECT_FALSE(std::ranges::any_of(*points, IsUnshowable)) << "entry " << i << ": " << name;
        if (units >= 4 && units <= 7) ++fourToSeven;
    }
    EXPECT_GT(fourToSeven, RandomNames::RandomNameArray.size() / 2) << "most names are 4 to 7 units long";
}

// Compares metrics, not pixels: two glyphs of equal size, bearing and advance count as the same.
bool SameBox(const engine::ui::Font::Glyph& a, const engine::ui::Font::Glyph& b) {
    return a.rect.width == b.rect.width && a.rect.height == b.rect.height && a.left == b.left && a.top == b.top &&
           a.advance == b.advance;
}

TEST_F(RandomNamesTest, TheGamesFontHasAGlyphForEveryCharacterOfTheTable) {
    if (!std::filesystem::exists(engine::ui::Text::DefaultFontPath()))
        GTEST_SKIP() << "the CJK font " << engine::ui::Text::DefaultFontPath() << " is not installed";
    const std::shared_ptr<engine::ui::Font> font = engine::ui::Font::Load(engine::ui::Text::DefaultFontPath());
    ASSERT_NE(font, nullptr);
    // A character the font lacks is drawn as its missing-glyph box; the last code point of Unicode has none.
    const engine::ui::Font::Glyph missing = font->GetGlyph(U'\U0010FFFD', 16, false);
    // The set makes a character shared by many names be looked up once. An entry that does not
    // decode adds nothing here; the validity test above reports it.
    std::set<char32_t> characters;
    for (std::string_view name : RandomNames::RandomNameArray)
        for (char32_t c : Decode(name).value_or(std::vector<char32_t>{}))
            characters.insert(c);
    for (char32_t c : characters)
        EXPECT_FALSE(SameBox(font->GetGlyph(c, 16, false), missing)) << "U+" << std::hex << static_cast<uint32_t>(c);
}

TEST_F(RandomNamesTest, TheEnglishTableHoldsDistinctCapitalisedNamesOfLettersSpacesAndApostrophes) {
    std::set<std::string_view> distinct(RandomNames::RandomNameArray_En.begin(), RandomNames::RandomNameArray_En.end());
    EXPECT_EQ(distinct.size(), RandomNames::RandomNameArray_En.size());
    for (std::string_view name : RandomNames::RandomNameArray_En) {
        EXPECT_GE(name.size(), 3u) << name;
        EXPECT_LE(name.size(), 19u) << name;
        // The lambda takes unsigned char because isalpha is undefined for negative values, which a
        // plain char above 0x7F may be.
        EXPECT_TRUE(std::ranges::all_of(name, [](unsigned char c) { return std::isalpha(c) || c == ' ' || c == '\''; }))
            << name;
        // word starts at 0 and then rests on each following space, so the letter to test is one
        // further on. For "Bo Li" the tested positions are 0 and 3. A trailing space puts first at
        // name.size(), which the bound check catches before the index is used.
        for (size_t word = 0; word != std::string_view::npos; word = name.find(' ', word + 1)) {
            const size_t first = name[word] == ' ' ? word + 1 : word;
            EXPECT_TRUE(first < name.size() && std::isupper(static_cast<unsigned char>(name[first]))) << name;
        }
    }
}

// The answers are the first index, one in the middle and the last, 3139. Comparing the recorded
// ranges as a whole also proves that a name costs exactly one draw.
TEST_F(RandomNamesTest, ADrawThroughTheInstalledPortPicksTheDrawnIndexOverTheWholeTable) {
    QueuedDraws& draws = ScriptDraws({0, 1570, 3139});
    EXPECT_FALSE(Port<RandomNamesPort>::IsInstalled());
    RandomNames::Install();
    ASSERT_TRUE(Port<RandomNamesPort>::IsInstalled());
    RandomNamesPort& names = Port<RandomNamesPort>::Get();
    EXPECT_EQ(names.GetRandomName(), RandomNames::RandomNameArray[0]);
    EXPECT_EQ(names.GetRandomName(), RandomNames::RandomNameArray[1570]);
    EXPECT_EQ(names.GetRandomName(), RandomNames::RandomNameArray.back());
    const std::vector<std::pair<int, int>> wholeTable(3, {0, 3140});
    EXPECT_EQ(draws.ranges, wholeTable) << "every draw is over [0, 3140), the upper bound exclusive";
}

// Uses the engine's own random source, not the queue. With an average of 40 draws per entry, the
// chance that a given entry is missed is about e^-40, so an entry left out points to the range,
// not to bad luck.
TEST_F(RandomNamesTest, ManySeededDrawsReachEveryEntryAboutEquallyOften) {
    constexpr int PER_ENTRY = 40;
    RandomNames names;
    std::unordered_map<std::string, int> counts;
    for (size_t i = 0; i < RandomNames::NAME_COUNT * PER_ENTRY; ++i)
        ++counts[names.GetRandomName()];
    // Counts are keyed by text, so equal entries would share one key; the comparison is therefore
    // with the number of distinct names.
    ASSERT_EQ(
        counts.size(),
        std::set<std::string_view>(RandomNames::RandomNameArray.begin(), RandomNames::RandomNameArray.end()).size())
        << "some entry was never drawn";
    for (const auto& [name, count] : counts)
        EXPECT_LT(count, 2 * PER_ENTRY) << name;
}

struct IdCase {
    long id;
    size_t index;
};

TEST_F(RandomNamesTest, AnIdPicksItsEntryModuloTheTablesLength) {
    // Both sides of the wrap are covered: 3139 is the last entry, 3140 returns to 0, and 3 * 3140
    // + 5 = 9425 leaves 5.
    const IdCase cases[] = {
        {0, 0}, {1, 1}, {3139, 3139}, {3140, 0}, {3141, 1}, {3 * 3140 + 5, 5}, {LONG_MAX, LONG_MAX % 3140},
    };
    for (const IdCase& c : cases)
        EXPECT_EQ(RandomNames::GetRandomName(c.id), RandomNames::RandomNameArray[c.index]) << "id " << c.id;
    EXPECT_EQ(RandomNames::GetRandomName(3139), RandomNames::RandomNameArray.back());
}

TEST_F(RandomNamesTest, ANegativeIdIsRefusedAsOutOfRange) {
    // -3140 matters because its remainder is 0: a check made after the modulo would let it
    // through. LONG_MIN has no positive counterpart, so negating it would overflow.
    for (long id : {-1L, -3140L, LONG_MIN}) {
        try {
            RandomNames::GetRandomName(id);
            // Without this line a call that returned normally would pass unnoticed.
            ADD_FAILURE() << "id " << id << " gave a name";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find(std::to_string(id)), std::string::npos) << error.what();
        }
    }
}

}  // namespace
