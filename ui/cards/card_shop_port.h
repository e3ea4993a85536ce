#pragma once

#include <memory>
#include <string>
#include <vector>

class WeaponCard;

/// What the card widgets ask of the shop page, which itself shows card widgets: the merge of a weapon pop-up and
/// the clips of a sale. The run scene's shop attaches itself; without a shop a merge does nothing and a sale is
/// silent.
class CardShopPort {
public:
    virtual ~CardShopPort() = default;

    /// Merges two owned copies of `card` into its next tier.
    virtual void OnItemCombineButtonPressed(const std::shared_ptr<WeaponCard>& card) { (void)card; }
    /// Clips (resources paths) of selling a card.
    virtual const std::vector<std::string>& SaleSounds() const {
        static const std::vector<std::string> none;
        return none;
    }
};
