#pragma once

#include <string>

class UIInGameShop;

/// How the autoplay bot shops: it buys what it can pay for (weapons it can hold first, then items), watches the ad
/// purchase once a shop when one is offered, now and then locks an offer it cannot pay for yet, rerolls once a
/// shop when it has materials to spare, and then starts the next wave. Each call names the one button to press
/// next, as a person would press one at a time.
class AutoplayShopper final {
public:
    /// The chance, once a shop, of locking an offer it cannot pay for yet.
    static constexpr float LOCK_CHANCE = 0.25f;
    /// A reroll leaves at least this many times its price.
    static constexpr int REROLL_SPARE_FACTOR = 2;

    /// The button to press next in the open `shop`.
    std::string NextButton(const UIInGameShop& shop);

private:
    std::string AnswerAdDialog();
    /// The first offer it can buy, weapons first; empty when none.
    static std::string OfferToBuy(const UIInGameShop& shop);
    /// An offer to lock, at most once a shop; empty when it locks none.
    std::string OfferToLock(const UIInGameShop& shop);
    void Forget();

    bool m_adTried = false;
    bool m_lockDecided = false;
    bool m_rerolled = false;
    // The ad purchase's counts when the bot last watched, to notice an ad that paid nothing.
    int m_adsWatchedSeen = -1;
    int m_purchasesLeftSeen = -1;
};
