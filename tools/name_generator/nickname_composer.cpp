/*
 * Builds one nickname from a weighted choice of recipe. Compose rolls a number, walks SHAPES to
 * find the recipe it falls on and calls that function, which picks its words from the pools and in
 * most cases glues them with Join. All randomness comes from the one SeededDraw passed along, so
 * the number and order of draws are part of what a seed produces.
 */
#include "tools/name_generator/nickname_composer.h"

#include <array>
#include <string_view>

#include "tools/name_generator/nickname_pools.h"
#include "tools/name_generator/seeded_draw.h"

namespace {

using Pools = NicknamePools;

// A braced list evaluates its elements left to right, which fixes the order of several Pick calls
// in one Join; plain function arguments would leave that order to the compiler. The views are
// copied before the call returns, so they may point at temporaries.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (std::string_view part : parts)
        joined += part;
    return joined;
}

std::string Wrapped(SeededDraw& draw, std::string_view name) {
    // Both marks of a pair are written with the same number of bytes.
    const std::string_view pair = draw.Pick(Pools::WrappingPairs());
    const size_t half = pair.size() / 2;
    return Join({pair.substr(0, half), name, pair.substr(half)});
}

// Puts a mark behind the name, a mark in front, a matching pair around it, or two independently
// drawn marks on both sides.
std::string Ornamented(SeededDraw& draw, std::string_view name) {
    switch (draw.Below(4)) {
        case 0:
            return Join({name, draw.Pick(Pools::TrailingMarks())});
        case 1:
            return Join({draw.Pick(Pools::LeadingMarks()), name});
        case 2:
            return Wrapped(draw, name);
        default:
            return Join({draw.Pick(Pools::LeadingMarks()), name, draw.Pick(Pools::TrailingMarks())});
    }
}

std::string Phrase(SeededDraw& draw) {
    return std::string(draw.Pick(Pools::Phrases()));
}

std::string JoinedPhrase(SeededDraw& draw) {
    // Every phrase is four CJK characters of three bytes each; the mark goes between its halves.
    const std::string_view phrase = draw.Pick(Pools::Phrases());
    // Byte 6 is the boundary after the second character: "浮生若梦" with "☆" becomes "浮生☆若梦".
    return Join({phrase.substr(0, 6), draw.Pick(Pools::JoiningMarks()), phrase.substr(6)});
}

std::string OrnamentedPhrase(SeededDraw& draw) {
    return Ornamented(draw, draw.Pick(Pools::Phrases()));
}

std::string Mood(SeededDraw& draw) {
    return std::string(draw.Pick(Pools::Moods()));
}

std::string OrnamentedMood(SeededDraw& draw) {
    return Ornamented(draw, draw.Pick(Pools::Moods()));
}

std::string Playful(SeededDraw& draw) {
    return std::string(draw.Pick(Pools::Playful()));
}

std::string PetName(SeededDraw& draw) {
    return std::string(draw.Pick(Pools::PetNames()));
}

std::string NumberedPetName(SeededDraw& draw) {
    return Join({draw.Pick(Pools::PetNames()), draw.Pick(Pools::Numbers())});
}

std::string QualifiedCreature(SeededDraw& draw) {
    return Join({draw.Pick(Pools::Qualities()), "的", draw.Pick(Pools::Creatures())});
}

std::string OrnamentedCreature(SeededDraw& draw) {
    // The temporary string lives until Ornamented has returned its own copy, so the view passed in
    // stays valid.
    return Ornamented(draw, QualifiedCreature(draw));
}

std::string BoastfulRole(SeededDraw& draw) {
    return Join({draw.Pick(Pools::Boasts()), draw.Pick(Pools::Roles())});
}

std::string Epic(SeededDraw& draw) {
    return Join({draw.Pick(Pools::EpicHeads()), "之", draw.Pick(Pools::EpicTails())});
}

std::string LongEpic(SeededDraw& draw) {
    // The star is decided before either word is drawn. With it a name reads like "永恒之☆翼".
    const std::string_view star = draw.Percent(30) ? "☆" : "";
    return Join({draw.Pick(Pools::EpicLongHeads()), "之", star, draw.Pick(Pools::EpicTails())});
}

std::string KanaLinked(SeededDraw& draw) {
    return Join({draw.Pick(Pools::KanaHeads()), "の", draw.Pick(Pools::KanaTails())});
}

std::string SurnameName(SeededDraw& draw) {
    return Join({draw.Pick(Pools::Surnames()), draw.Pick(Pools::GivenNames())});
}

std::string SurnameTitle(SeededDraw& draw) {
    return Join({draw.Pick(Pools::Surnames()), draw.Pick(Pools::SurnameTitles())});
}

std::string HonouredSweet(SeededDraw& draw) {
    return Join({draw.Pick(Pools::Sweets()), draw.Pick(Pools::Honorifics())});
}

std::string Counted(SeededDraw& draw) {
    return std::string(draw.Pick(Pools::CountedThings()));
}

std::string QualifiedCounted(SeededDraw& draw) {
    // "一" and the measure word take the first six bytes; the quality goes after them.
    const std::string_view counted = draw.Pick(Pools::CountedCreatures());
    // "一只小猫" splits into "一只" and "小猫", giving for example "一只害羞的小猫".
    return Join({counted.substr(0, 6), draw.Pick(Pools::Qualities()), "的", counted.substr(6)});
}

std::string LatinLed(SeededDraw& draw) {
    static constexpr std::array<std::string_view, 3> SEPARATORS{"丶", "の", "°"};
    // Drawn first although it is written last, and from just one of the two pools. Moving the pick
    // into the Join list would change the order of draws, and with it the names a seed gives.
    const std::string_view rest = draw.Percent(50) ? draw.Pick(Pools::Moods()) : draw.Pick(Pools::PetNames());
    return Join({draw.Pick(Pools::LatinWords()), SEPARATORS[draw.Below(SEPARATORS.size())], rest});
}

std::string LatinOwned(SeededDraw& draw) {
    return Join({draw.Pick(Pools::LatinWords()), "的", draw.Pick(Pools::Creatures())});
}

std::string Lettered(SeededDraw& draw) {
    static constexpr std::array<std::string_view, 3> HEADS{"小", "阿", "老"};
    return Join({HEADS[draw.Below(HEADS.size())], draw.Pick(Pools::Letters())});
}

std::string LetterTitled(SeededDraw& draw) {
    return Join({draw.Pick(Pools::Letters()), draw.Pick(Pools::SurnameTitles())});
}

struct Shape {
    size_t weight;
    std::string (*compose)(SeededDraw&);
};

// The weights give the mix of a real server's name list: mostly plain Chinese, a good share ornamented or mixed
// with Latin letters, digits rare.
constexpr std::array SHAPES{
    Shape{10, Phrase},
    Shape{5, JoinedPhrase},
    Shape{4, OrnamentedPhrase},
    Shape{3, Mood},
    Shape{10, OrnamentedMood},
    Shape{4, Playful},
    Shape{2, PetName},
    Shape{1, NumberedPetName},
    Shape{16, QualifiedCreature},
    Shape{3, OrnamentedCreature},
    Shape{9, BoastfulRole},
    Shape{3, Epic},
    Shape{4, LongEpic},
    Shape{4, KanaLinked},
    Shape{5, SurnameName},
    Shape{2, SurnameTitle},
    Shape{7, HonouredSweet},
    Shape{1, Counted},
    Shape{4, QualifiedCounted},
    Shape{8, LatinLed},
    Shape{3, LatinOwned},
    Shape{2, Lettered},
    Shape{1, LetterTitled},
};

// The weights are relative, not percentages: they add up to 111, so QualifiedCreature with 16
// takes about 14% of evenly spread rolls. Summing them here lets a shape be added without
// adjusting another number.
constexpr size_t TotalWeight() {
    size_t total = 0;
    for (const Shape& shape : SHAPES)
        total += shape.weight;
    return total;
}

}  // namespace

std::string NicknameComposer::Compose(SeededDraw& draw) {
    size_t roll = draw.Below(TotalWeight());
    // Each pass takes the shape's weight off the roll. A roll of 17 loses 10 to Phrase and 5 to
    // JoinedPhrase, and the remaining 2 is below OrnamentedPhrase's 4, so that shape is used.
    for (const Shape& shape : SHAPES) {
        if (roll < shape.weight) return shape.compose(draw);
        roll -= shape.weight;
    }
    // Not reached while the roll is below the total weight; it gives the function a result on
    // every path.
    return SHAPES.back().compose(draw);
}
