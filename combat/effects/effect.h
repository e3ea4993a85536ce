#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/framework/game_utils.h"

class EffectKindRegistry;
class PlayerRunData;
class RangedWeaponStats;

/// How an effect stores its `value`.
enum class EffectStorage : int32_t { SUM = 0, KEY_VALUE = 1, REPLACE = 2 };
/// The colour rule of a description argument.
enum class EffectSign : int32_t { POSITIVE = 0, NEGATIVE = 1, NEUTRAL = 2, FROM_VALUE = 3, FROM_ARG = 4 };
/// The kind of card that owns an effect (authoring information).
enum class EffectOwnerType : int32_t { NONE = 0, CHARACTER = 1, WEAPON = 2, PROP = 3 };
/// What a custom description argument shows.
enum class CustomArgValue : int32_t {
    USUAL = 0,
    VALUE = 1,
    KEY = 2,
    UNIQUE_WEAPONS = 3,
    ADDITIONAL_WEAPONS = 4,
    TIER = 5,
    SCALING_STAT = 6,
    SCALING_STAT_VALUE = 7,
    MAX_NB_OF_WAVES = 8,
};
enum class CustomArgFormat : int32_t { USUAL = 0, PERCENT = 1, ARG_VALUE_AS_NUMBER = 2 };

template <>
struct EnumNames<EffectStorage> {
    static constexpr std::array<std::pair<std::string_view, EffectStorage>, 3> members{{
        {"SUM", EffectStorage::SUM},
        {"KEY_VALUE", EffectStorage::KEY_VALUE},
        {"REPLACE", EffectStorage::REPLACE},
    }};
};
template <>
struct EnumNames<EffectSign> {
    static constexpr std::array<std::pair<std::string_view, EffectSign>, 5> members{{
        {"POSITIVE", EffectSign::POSITIVE},
        {"NEGATIVE", EffectSign::NEGATIVE},
        {"NEUTRAL", EffectSign::NEUTRAL},
        {"FROM_VALUE", EffectSign::FROM_VALUE},
        {"FROM_ARG", EffectSign::FROM_ARG},
    }};
};
template <>
struct EnumNames<EffectOwnerType> {
    static constexpr std::array<std::pair<std::string_view, EffectOwnerType>, 4> members{{
        {"NONE", EffectOwnerType::NONE},
        {"CHARACTER", EffectOwnerType::CHARACTER},
        {"WEAPON", EffectOwnerType::WEAPON},
        {"PROP", EffectOwnerType::PROP},
    }};
};
template <>
struct EnumNames<CustomArgValue> {
    static constexpr std::array<std::pair<std::string_view, CustomArgValue>, 9> members{{
        {"USUAL", CustomArgValue::USUAL},
        {"VALUE", CustomArgValue::VALUE},
        {"KEY", CustomArgValue::KEY},
        {"UNIQUE_WEAPONS", CustomArgValue::UNIQUE_WEAPONS},
        {"ADDITIONAL_WEAPONS", CustomArgValue::ADDITIONAL_WEAPONS},
        {"TIER", CustomArgValue::TIER},
        {"SCALING_STAT", CustomArgValue::SCALING_STAT},
        {"SCALING_STAT_VALUE", CustomArgValue::SCALING_STAT_VALUE},
        {"MAX_NB_OF_WAVES", CustomArgValue::MAX_NB_OF_WAVES},
    }};
};
template <>
struct EnumNames<CustomArgFormat> {
    static constexpr std::array<std::pair<std::string_view, CustomArgFormat>, 3> members{{
        {"USUAL", CustomArgFormat::USUAL},
        {"PERCENT", CustomArgFormat::PERCENT},
        {"ARG_VALUE_AS_NUMBER", CustomArgFormat::ARG_VALUE_AS_NUMBER},
    }};
};

/// An authored change to a participant's stat table, carried by a card, a set bonus or a structure. Applying
/// writes the table, unapplying takes the write back; the record also describes itself for the card views.
/// Records are content shared by every participant (always held by `std::shared_ptr`), so what an apply leaves
/// in the record (`BaseValue`, the kinds' counters) is shared too.
class Effect : public std::enable_shared_from_this<Effect> {
public:
    /// An extra or replaced description argument.
    struct CustomArg {
        int Index = 0;
        ::EffectSign Sign = ::EffectSign::FROM_VALUE;
        CustomArgValue Value = CustomArgValue::USUAL;
        CustomArgFormat Format = CustomArgFormat::USUAL;
    };

    static void RegisterKind(EffectKindRegistry& kinds);

    Effect() = default;
    virtual ~Effect() = default;
    Effect(const Effect&) = default;
    Effect& operator=(const Effect&) = default;
    /// A private copy of the same kind (projectiles consume theirs).
    virtual std::shared_ptr<Effect> Clone() const { return std::make_shared<Effect>(*this); }

    virtual void UnapplyEffect(PlayerRunData& runData);
    virtual void ApplyEffect(PlayerRunData& runData);
    /// The kind's identifier; no rule depends on it (several kinds share one).
    virtual std::string GetEffectTypeId() const { return "Effect"; }
    /// The localised description; `colored` false leaves every argument uncoloured.
    virtual std::string GetText(PlayerRunData& runData, bool colored);
    /// The description's arguments: the base gives `value` and `Key`.
    virtual std::vector<std::string> GetTextArgs(PlayerRunData& runData);

    std::string ResolveCustomArg(PlayerRunData& runData, CustomArgValue kind, const std::string& current) const;
    static std::string FormatCustomArg(CustomArgFormat format, const std::string& text, int number);
    /// POSITIVE above 0, NEUTRAL at 0, NEGATIVE below.
    static ::EffectSign SignOf(int number);

    /// Content id (ours): cards, sets and structures refer to effects by it.
    std::string Id;
    int OwnerNumber = 0;
    ::EffectOwnerType EffectOwnerType = ::EffectOwnerType::NONE;
    std::string Key;
    /// Localisation key of the description; empty means `Key`.
    std::string TextKey;
    int value = 0;
    /// Key of a container of the stat table; when set, the record itself is listed there.
    std::string CustomKey;
    EffectStorage Storage = EffectStorage::SUM;
    ::EffectSign EffectSign = ::EffectSign::FROM_VALUE;
    std::string Remarks;
    std::vector<CustomArg> CustomArgs;
    /// REPLACE storage: the key's value before the last apply.
    int BaseValue = 0;

protected:
    /// Appends this record to the effect list under `key`; a missing list is logged.
    void AddToList(PlayerRunData& runData, std::string_view key);
    /// Removes the first occurrence of this record from the list under `key`.
    void RemoveFromList(PlayerRunData& runData, std::string_view key);
    /// The stat's name: the translation of its `StatTextKeys` entry, or of the key itself.
    static std::string TranslateStat(std::string_view key);
    /// `ApplyPercentDamage` of the total of `stat` × `percent` %.
    static int ScaledDamage(const PlayerRunData& runData, std::string_view stat, int percent);
    /// The scaling icon of `stat` at `percent` %.
    static std::string ScalingIcon(std::string_view stat, int percent);
    /// `value`, the computed damage, bounces + 1 and the scaling text of projectile stats (defaults when none).
    std::vector<std::string> ProjectileArgs(PlayerRunData& runData, const RangedWeaponStats* stats) const;
};
