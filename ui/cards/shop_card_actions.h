#pragma once

#include <memory>
#include <string>
#include <vector>

class WeaponCard;

/// What the card widgets ask of the run's shop, which sits among the pages above them: merging a weapon and the
/// clips of a sale. The scene's shop attaches itself; without one a merge does nothing and a sale is silent.
class ShopCardActions {
public:
    virtual ~ShopCardActions() = default;

    /// Merges two owned copies of `card` into its next tier.
    virtual void OnItemCombineButtonPressed(const std::shared_ptr<WeaponCard>& card) { (void)card; }
    /// The clips (resources paths) a sold card plays one of.
    virtual const std::vector<std::string>& RecycleClips() const {
        static const std::vector<std::string> none;
        return none;
    }
};
