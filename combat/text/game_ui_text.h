#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "combat/cards/card_type.h"

/// The game's UI text keys in one place: card-type and stat-name keys, tier numerals, the colour formats of the
/// weapon texts and getters that translate a fixed key and fill it into a format. Translated texts are never
/// used as format strings: `Fill` substitutes placeholders literally, so braces in a translation stay text.
class GameUIText final {
public:
    static const std::map<CardType, std::string>& CardTypeTextKeys();
    static const std::map<std::string, std::string, std::less<>>& StatTextKeys();
    static const std::map<int, std::string>& TierNumerals();
    /// The same table as `TierNumerals` (another document's name for it).
    static const std::map<int, std::string>& LevelMarks() { return TierNumerals(); }
    /// The numeral of `tier`; "" outside −1..6 (logged).
    static std::string TierNumeral(int tier);
    /// The `StatTextKeys` entry of `key`, or `key` itself.
    static std::string_view StatTextKey(std::string_view key);
    /// The translation of the `CardTypeTextKeys` entry of `type`.
    static std::string CardTypeText(CardType type);

    static constexpr std::string_view UsesLeftFormat = "可用次数{0}/{1}";
    static constexpr std::string_view StatFormat = "<color=#EAE2B0>{0}</color>";
    static constexpr std::string_view PositiveFormat = "<color=#00ff00>{0}</color>";
    static constexpr std::string_view NegativeFormat = "<color=red>{0}</color>";
    static constexpr std::string_view DisabledFormat = "<color=#555555>{0}</color>";

    /// A float as the game prints it: up to seven significant digits, no trailing zeros (0.25, 1.5, 30).
    static std::string Number(float value);
    /// Replaces every "{i}" of `format` by `args[i]`; other braces and placeholders without an argument stay.
    /// Arguments are not searched again, so a placeholder inside an argument stays as it is.
    static std::string Fill(std::string_view format, std::span<const std::string> args);

    static std::string GetCharacterSelectionText();
    static std::string GetWeaponSelectionText();
    static std::string GetDifficultySelectionText();
    /// A format whose "{0}" takes the wave number.
    static std::string GetWaveText();
    static std::string GetWaveCompletedText();
    static std::string GetRunWonText();
    static std::string GetRunLostText();
    /// A format whose "{0}" takes the price.
    static std::string GetRerollText();
    /// A format whose "{0}" takes the value.
    static std::string GetRecycleText();
    static std::string GetShopText(int wave);
    static std::string GetWeaponsText(int count, int max);
    static std::string GetDangerText(int level);
    static std::string GetNoneYetText();
};
