#pragma once

#include <span>
#include <string_view>

/// The hand-written words the nicknames are put together from, grouped by the part they play in a name.
/// Every word is written so that any pairing its shape allows still reads like a name a player would pick.
class NicknamePools final {
public:
    /// Finished four-character phrases in the wistful, poetic style ("醉卧听雨").
    static std::span<const std::string_view> Phrases();
    /// Finished names that are jokes or moods on their own ("奶茶续命").
    static std::span<const std::string_view> Playful();
    /// Two-character words that stand alone as a name or carry an ornament ("凉城").
    static std::span<const std::string_view> Moods();
    /// Short pet names and nicknames ("阿飞", "小鱼儿").
    static std::span<const std::string_view> PetNames();

    /// What comes before "的": moods and little habits ("正经", "不吃香菜").
    static std::span<const std::string_view> Qualities();
    /// What a player calls themselves after "的" ("吃货", "土豆").
    static std::span<const std::string_view> Creatures();
    /// Boasts in front of a gamer role ("至尊", "佛系").
    static std::span<const std::string_view> Boasts();
    /// Gamer roles and self-mockery after a boast ("咸鱼", "枪神").
    static std::span<const std::string_view> Roles();

    /// The two sides of "X之Y" with a single character in front ("风之痕").
    static std::span<const std::string_view> EpicHeads();
    /// The same with a two-character word in front ("时光之翼").
    static std::span<const std::string_view> EpicLongHeads();
    static std::span<const std::string_view> EpicTails();

    /// The two sides of "Xの Y" ("夏天の风").
    static std::span<const std::string_view> KanaHeads();
    static std::span<const std::string_view> KanaTails();

    /// Common surnames, the "小"/"大" between, and the given characters after ("王小白").
    static std::span<const std::string_view> Surnames();
    static std::span<const std::string_view> GivenNames();
    /// What follows a bare surname ("林同学").
    static std::span<const std::string_view> SurnameTitles();

    /// Sweet or soft things that take an honorific ("柚子君", "兔子大人").
    static std::span<const std::string_view> Sweets();
    static std::span<const std::string_view> Honorifics();
    /// Counted things that make a name on their own ("一颗柠檬").
    static std::span<const std::string_view> CountedThings();
    /// Counted animals and people, always "一" and a measure word first ("一只猫"), so a quality fits between.
    static std::span<const std::string_view> CountedCreatures();

    /// Latin words players mix into a name ("Lucky", "Miss").
    static std::span<const std::string_view> LatinWords();
    /// Single capital letters after "小", "阿", "老" ("小K").
    static std::span<const std::string_view> Letters();
    /// Lucky and joking numbers ("520", "666").
    static std::span<const std::string_view> Numbers();

    /// Marks that trail a name ("〆", "°"), lead one ("丶", "ヾ"), or join the halves of a phrase ("丶", "の").
    static std::span<const std::string_view> TrailingMarks();
    static std::span<const std::string_view> LeadingMarks();
    static std::span<const std::string_view> JoiningMarks();
    /// Pairs that wrap a name, opening and closing side by side ("『", "』").
    static std::span<const std::string_view> WrappingPairs();
};
