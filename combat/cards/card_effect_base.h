#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class CardBase;

/// A content asset that names skills a card can run: callbacks taking the card, looked up by skill name. The
/// library exists only once `InitSkillLibrary` made it; the base makes none. No flow of the game asks for a skill
/// yet: the content may bind them to a card's `CardEffect`.
class CardEffectBase {
public:
    using Skill = std::function<void(CardBase&)>;
    using Library = std::map<std::string, Skill, std::less<>>;

    virtual ~CardEffectBase() = default;

    virtual void InitSkillLibrary() {}
    /// The skill named `name`, or none (logged) when the library was never made or holds no such skill.
    std::optional<Skill> FindSkill(std::string_view name) const;

    std::optional<Library> SkillLibrary;
};
