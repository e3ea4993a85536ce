#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/cards/card_state.h"
#include "combat/cards/card_type.h"
#include "engine/core/event.h"
#include "core/framework/prefs_store.h"

class Effect;
class PlayerRunData;
namespace engine {
class Sprite;
}

/// An authored card: a character, weapon, item, difficulty or level-up upgrade the player can own or pick.
/// Cards are loaded with `GameData` and shared by every participant and screen.
class CardBase {
public:
    /// Suffixes of the card's preference keys, appended to `ItemName` without a separator.
    static constexpr std::string_view LockKey = PrefsStore::LOCK_SUFFIX;
    static constexpr std::string_view LevelKey = PrefsStore::LEVEL_SUFFIX;
    static constexpr std::string_view EndLessKey = PrefsStore::END_LESS_LEVEL_SUFFIX;
    static constexpr std::string_view EndLessDiffKey = PrefsStore::END_LESS_DIFF_SUFFIX;

    CardBase();
    virtual ~CardBase();
    CardBase(const CardBase&);
    CardBase& operator=(const CardBase&);

    /// Tier 1 to 4 of an item, weapon or upgrade; a difficulty's level; a character's best difficulty won.
    virtual int Level() const { return 0; }
    /// True while the card is locked.
    virtual bool IsLock() const { return false; }
    /// True when the card is unlocked from the start.
    virtual bool IsDefaultLock() const { return false; }
    /// Base price.
    virtual int CardPrice() const { return 0; }
    virtual int EndLessLevel() const { return 0; }
    virtual int EndLessDiff() const { return 0; }

    /// `Equip`, then every effect applied in list order.
    virtual void ApplyCardEffects(PlayerRunData& runData);
    /// `Discard`, then every effect unapplied in list order.
    virtual void RemoveCardEffects(PlayerRunData& runData);
    /// Every effect's coloured description for `runData`, each non-empty one followed by "\r\n".
    virtual std::string GetEffectsText(PlayerRunData& runData);
    /// Forgets the cached icon; the next read loads it again.
    virtual void ReleaseCachedAssets();

    /// The icon sprite, loaded from `IconPath` on first use and kept; null (logged with `ItemName`) when it cannot
    /// be loaded, and tried again on the next read.
    const std::shared_ptr<const engine::Sprite>& Icon() const;
    void SetIcon(std::shared_ptr<const engine::Sprite> icon) { m_icon = std::move(icon); }

    /// The preference integer under `ItemName` followed by `suffix`.
    int PreferenceInt(std::string_view suffix, int fallback) const;

    /// Authoring id; the game does not read it.
    int ID = 0;
    /// The card's identity: two cards are the same card exactly when their numbers are equal.
    int CardNumber = 0;
    std::vector<CardType> CardTypes;
    /// Localisation term of the name, and the stem of the card's preference keys.
    std::string ItemName;
    /// Comma-separated localisation terms of the card's types.
    std::string ItemType;
    /// Resources path of the icon sprite.
    std::string IconPath;
    /// Comma-separated localisation terms of a difficulty's description.
    std::string PropertyDescribe;
    std::string SkillNumber;
    /// The card's effects in the order they apply (shared content records).
    std::vector<std::shared_ptr<Effect>> Effects;
    std::string Remarks;
    /// Listeners the content binds to an item card, raised when the item is applied; none by default. Shared by
    /// copies of the card, as its other content is.
    std::shared_ptr<engine::Event<>> CardEffect;

    CardState CartState = CardState::Show;

private:
    mutable std::shared_ptr<const engine::Sprite> m_icon;
};
