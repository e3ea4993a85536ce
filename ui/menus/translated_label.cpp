/*
 * Ties a text to a translation term: Add attaches the component and fills in the text, and Awake
 * subscribes Refresh to the language event that repeats the translation later.
 */
#include "ui/menus/translated_label.h"

#include "core/framework/game_events.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/io/localizer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

void TranslatedLabel::Add(engine::ui::Text& text, std::string term) {
    auto& label = text.GetSceneObject().AddComponent<TranslatedLabel>();
    label.Term = std::move(term);
    // Term is set only after the component exists, so the first translation has to be asked for
    // here.
    label.Refresh();
}

engine::ui::Button& TranslatedLabel::Add(engine::ui::Button& button, std::string term) {
    if (auto* caption = button.GetSceneObject().GetComponentInChildren<engine::ui::Text>(true)) {
        Add(*caption, std::move(term));
    } else {
        engine::Log::Error("{}: no caption to translate {} into", button.GetSceneObject().Name(), term);
    }
    return button;
}

void TranslatedLabel::Awake() {
    GameEvents::OnLanguageChanged.Add(*this, &TranslatedLabel::Refresh);
}

void TranslatedLabel::OnDestroy() {
    // Ends the subscription made in Awake, so no language change calls a destroyed label.
    GameEvents::OnLanguageChanged.RemoveAll(*this);
}

void TranslatedLabel::Refresh() {
    // An empty term leaves the text as it stands.
    if (Term.empty()) return;
    if (auto* text = GetSceneObject().GetComponent<engine::ui::Text>())
        text->SetText(engine::Localizer::Translate(Term));
}
