/*
 * Builds simple start-up pages straight from engine parts, with words read from a JSON resource
 * instead of the localizer. A page first loads its `Words`, then calls `Create` and hangs texts
 * and buttons on the backdrop it returns. Missing words never stop a page, because a lookup falls
 * back to the key itself.
 */
#include "scenes/startup/startup_page.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/json_fields.h"
#include "engine/io/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/views/view_parts.h"

namespace {

constexpr const char* WORDS = "scenes/Startup";
constexpr engine::Color BUTTON{0.36f, 0.62f, 0.45f, 1.0f};
constexpr engine::Vector2 BUTTON_SIZE{300.0f, 64.0f};
constexpr int BUTTON_FONT = 24;

engine::SceneObject& Box(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                         engine::Vector2 size) {
    engine::SceneObject& object = parent.CreateChild(std::move(name));
    auto& rect = engine::ui::RectTransform::Of(object);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

}  // namespace

// Keeps the string entries of one page's object. When the resource, its JSON or the page is
// missing, the table stays empty and each later lookup logs an error.
StartupPage::Words::Words(std::string_view page) : m_page(page) {
    std::optional<std::string> text = engine::Resources::LoadText(WORDS);
    if (!text) return;
    engine::JsonFields fields(WORDS);
    std::optional<nlohmann::json> document = fields.Parse(*text);
    // `contains` is false for a document that is not an object, so the indexing after it only
    // meets a key that exists and can't insert one.
    if (!document || !document->contains(m_page) || !(*document)[m_page].is_object()) return;
    for (const auto& [key, value] : (*document)[m_page].items()) {
        if (value.is_string()) m_words.emplace(key, value.get<std::string>());
    }
}

std::string StartupPage::Words::operator[](std::string_view key) const {
    if (auto it = m_words.find(key); it != m_words.end()) return it->second;
    engine::Log::Error("{}: no word {}.{}", WORDS, m_page, key);
    return std::string(key);
}

// Returns the backdrop, not the canvas root, so whatever the caller adds becomes its child and is
// drawn over it.
engine::SceneObject& StartupPage::Create(engine::Scene& scene, std::string name) {
    engine::SceneObject& root = scene.CreateObject(std::move(name));
    root.AddComponent<engine::ui::Canvas>();
    engine::SceneObject& backdrop = root.CreateChild("Backdrop");
    auto& rect = engine::ui::RectTransform::Of(backdrop);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    backdrop.AddComponent<engine::ui::Image>().SetColor(ViewParts::BACKDROP);
    return backdrop;
}

engine::ui::Text& StartupPage::AddText(engine::SceneObject& parent, std::string text, int fontSize,
                                       engine::Vector2 position, engine::Vector2 size) {
    auto& label = Box(parent, "Text", position, size).AddComponent<engine::ui::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(ViewParts::INK);
    label.SetWrap(true);
    label.SetAlignment(engine::ui::TextAnchor::MIDDLE_CENTER);
    // Button labels are made here too and cover their whole button, so a text that caught the
    // pointer would get in the way of the click.
    label.SetRaycastTarget(false);
    return label;
}

engine::ui::Button& StartupPage::AddButton(engine::SceneObject& parent, std::string name, std::string label,
                                           engine::Vector2 position, std::function<void()> onClick) {
    engine::SceneObject& object = Box(parent, std::move(name), position, BUTTON_SIZE);
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(BUTTON);
    auto& button = object.AddComponent<engine::ui::Button>();
    // The image must exist first: it is the graphic that the button tints and that receives the
    // pointer.
    button.SetTargetGraphic(image);
    button.onClick.Add(std::move(onClick));
    AddText(object, std::move(label), BUTTON_FONT, {0.0f, 0.0f}, BUTTON_SIZE);
    return button;
}
