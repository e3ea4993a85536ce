#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

class UIChoicePage;

namespace engine {
class SceneObject;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

/// The ticket dialog of a mix run: the tickets held, the rewarded ads counted toward the next ticket, a watch-ad
/// button, an enter button that spends a ticket and starts the run of the page that opened it, and a back button.
/// `Content` is the dialog on screen; the component stays awake while it is hidden.
class MixModeTips final : public engine::Component {
public:
    /// Opens the dialog for `page`.
    void Show(UIChoicePage& page);
    void OnClickAd();
    /// Spends a ticket and starts the run; nothing without a ticket.
    void OnClickEnterGame();
    /// Hides the dialog; the page stays at its difficulty step.
    void OnClickBack();
    void Hide();
    bool IsShown() const;

    engine::Ref<engine::SceneObject> Content;
    engine::Ref<engine::ui::Text> TxtTicketsNum;
    engine::Ref<engine::ui::Text> TxtTicketsAdNum;

private:
    void OnMixAdRewarded();
    void RefreshTicketTexts();

    engine::Ref<UIChoicePage> m_page;
};
