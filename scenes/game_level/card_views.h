#pragma once

namespace engine {
class TemplateRegistry;
}

/// The looks of the card widgets on the 1136 × 640 reference screen, registered as templates so that every copy
/// is `Instantiate(path, parent)`: the big card, the pop-up weapon card, the small tile, the tip page and the
/// in-run card list. Texts take the current language when a copy is built.
class CardViews final {
public:
    static constexpr const char* CARD = "UI/Cards/UICardBase";
    static constexpr const char* POPUP = "UI/Cards/UIWeaponCard";
    static constexpr const char* TILE = "UI/Cards/UIItemBase";
    static constexpr const char* TIP_PAGE = "UI/Cards/UICardTip";
    static constexpr const char* CARD_LIST = "UI/Cards/UICardList";

    static void Register(engine::TemplateRegistry& templates);
};
