#pragma once

#include <string>

class CardBase;
class UIChoicePage;

/// What the autoplay bot chooses before a run, as the name of the control to tap next: on the selection page the
/// character whose starting weapon fires quickest, that weapon and the hardest difficulty unlocked (the choices a
/// run started straight in the arena makes), each by tapping its tile and then the card's select button. In Live
/// it leaves the choosing to the lobby, whose countdown completes it; in Cooperation the lobby starts the run once
/// the bots are in.
class AutoplayChooser final {
public:
    /// `mode`: "Single", "Endless", "Cooperation" or "Live"; none when the session did not start from the menu.
    explicit AutoplayChooser(std::string mode) : m_mode(std::move(mode)) {}

    /// Whether the bot chooses before a run at all.
    bool Chooses() const { return !m_mode.empty(); }
    /// The mode button to tap in the menu.
    std::string ModeButton() const;
    /// The control to tap next on the selection page; empty when there is nothing to do.
    std::string NextOnSelection(const UIChoicePage& page) const;

private:
    /// The tile that shows `card` when the current view does not show it yet, else `selectButton`. A card not in
    /// the grid gives way to the first card that can be picked.
    static std::string ChooseCard(const UIChoicePage& page, const CardBase* card, const char* selectButton);

    std::string m_mode;
};
