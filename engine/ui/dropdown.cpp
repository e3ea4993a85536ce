/*
 * Keeps a chosen index and its caption in step, and builds the open list afresh on every opening
 * as a separate object with its own canvas. `Show` adds the blocker before the rows, so the rows
 * are drawn over it and hit first. Row buttons lead back to `Choose` and the blocker to `Hide`.
 * `m_list` is the whole open state: a live handle means open.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/colors.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

// Room between a row's edge and its text, in canvas units.
constexpr float ROW_TEXT_INSET = 16.0f;

}  // namespace

// Polled, because a lock from outside, such as `CanvasGroup::SetInteractable`, sends no notice.
void Dropdown::Update() {
    if (IsExpanded() && !IsInteractable()) Hide();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list is not a child of the dropdown, so it would stay on the screen if it were not
    // closed here.
    Hide();
}

void Dropdown::OnDestroy() {
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) Show();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    m_options.insert(m_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_options.clear();
    // Goes back to 0 without raising `onValueChanged`, even when another option was chosen.
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    if (Take(value)) onValueChanged.Raise(m_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Take(value);
}

void Dropdown::SetCaptionText(Text& caption) {
    m_caption = caption;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = m_caption.Get();
    if (!caption) return;
    // With no options the value is still 0, which is out of range here, so the caption becomes
    // empty.
    const bool chosen = m_value >= 0 && m_value < static_cast<int>(m_options.size());
    caption->SetText(chosen ? m_options[static_cast<size_t>(m_value)] : std::string());
}

void Dropdown::Show() {
    if (IsExpanded() || m_options.empty() || !IsActiveAndEnabled() || !IsInteractable()) return;
    const Canvas* own = RectTransform::Of(GetSceneObject()).RootCanvas();
    if (!own) {
        Log::Warning("Dropdown {}: not on a canvas, its list cannot open", Name());
        return;
    }
    Canvas& listCanvas = MakeListCanvas(*own);
    SceneObject& list = listCanvas.GetSceneObject();
    m_list = list;
    AddBlocker(list);
    AddRows(list, listCanvas);
}

void Dropdown::Hide() {
    SceneObject* list = m_list.Get();
    // Forgotten before the list is touched, so a nested `Hide` finds nothing left to close.
    m_list = nullptr;
    if (!list) return;
    // Gone from the screen and the pointer at once; the objects go at the end of the frame.
    list->SetActive(false);
    Destroy(*list);
}

void Dropdown::SetLook(const RowLook& look) {
    if (look.rowHeight < 1.0f || look.fontSize < 1) {
        Log::Warning("Dropdown {}: row height {} or font size {} below 1 ignored", Name(), look.rowHeight,
                     look.fontSize);
        return;
    }
    m_look = look;
}

bool Dropdown::Take(int value) {
    // The size is cast before 1 is taken off, as an unsigned 0 would wrap. With three options 7
    // becomes 2 and -1 becomes 0; with none, `last` is 0 and so is every value.
    const int last = std::max(0, static_cast<int>(m_options.size()) - 1);
    value = std::clamp(value, 0, last);
    if (value == m_value) return false;
    m_value = value;
    RefreshShownValue();
    return true;
}

// Copies the scaling so that row heights and font sizes match a screen-space dropdown's own units.
// The render mode is not copied: the list stays an overlay even for a dropdown in the world.
Canvas& Dropdown::MakeListCanvas(const Canvas& own) {
    SceneObject& list = GetSceneObject().GetScene().CreateObject(Name() + " List");
    auto& canvas = list.AddComponent<Canvas>();
    canvas.SetScaleMode(own.ScaleMode());
    canvas.SetReferenceResolution(own.ReferenceResolution());
    canvas.SetMatchWidthOrHeight(own.MatchWidthOrHeight());
    canvas.SetSortingOrder(own.SortingOrder() + LIST_SORTING_OFFSET);
    return canvas;
}

void Dropdown::AddBlocker(SceneObject& list) {
    SceneObject& blocker = list.CreateChild("Blocker");
    RectTransform::Of(blocker).Stretch();
    // Invisible, yet it catches the pointer: a click anywhere beside the rows only closes the list.
    blocker.AddComponent<Image>().SetColor(Colors::CLEAR);
    // A handle rather than `this`, since the dropdown may be destroyed before the click arrives.
    const Ref<Dropdown> self(*this);
    blocker.AddComponent<Button>().onClick.Add([self] {
        if (Dropdown* dropdown = self.Get()) dropdown->Hide();
    });
}

void Dropdown::AddRows(SceneObject& list, const Canvas& listCanvas) {
    // Goes through screen pixels because the two canvases may use different units, as when the
    // dropdown's is in the world.
    const Rect screen = RectTransform::Of(GetSceneObject()).ScreenRect();
    const Vector2 lowerLeft = listCanvas.ScreenToCanvas(screen.min);
    const Vector2 upperRight = listCanvas.ScreenToCanvas(screen.max);
    const float width = upperRight.x - lowerLeft.x;
    const float height = m_look.rowHeight * static_cast<float>(m_options.size());
    // Under the dropdown, or over it when the screen ends first.
    const bool below = lowerLeft.y - height >= 0.0f || upperRight.y + height > listCanvas.Size().y;
    // For a dropdown from y 100 to 140 with five rows of 44, the list is 220 high and would end at
    // -120 below, so its top goes to 360 if the canvas is that tall. When neither side has room it
    // stays below.
    const float top = below ? lowerLeft.y : upperRight.y + height;

    SceneObject& rows = list.CreateChild("Rows");
    auto& rowsRect = RectTransform::Of(rows);
    // With both anchors in the canvas's lower-left corner and the pivot at the list's upper left,
    // the position is that corner in canvas units and the size delta is the full size.
    rowsRect.SetAnchors(Vector2::Zero(), Vector2::Zero());
    rowsRect.SetPivot({0.0f, 1.0f});
    rowsRect.SetAnchoredPosition({lowerLeft.x, top});
    rowsRect.SetSizeDelta({width, height});
    const Ref<Dropdown> self(*this);
    for (size_t i = 0; i < m_options.size(); ++i) {
        SceneObject& row = rows.CreateChild("Item " + std::to_string(i));
        auto& rowRect = RectTransform::Of(row);
        rowRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rowRect.SetPivot({0.5f, 1.0f});
        // Rows hang from the top edge: at height 44, row 2 sits at -88.
        rowRect.SetAnchoredPosition({0.0f, -m_look.rowHeight * static_cast<float>(i)});
        rowRect.SetSizeDelta({0.0f, m_look.rowHeight});
        const bool chosen = static_cast<int>(i) == m_value;
        row.AddComponent<Image>().SetColor(chosen ? m_look.chosenBackground : m_look.background);
        const int index = static_cast<int>(i);
        row.AddComponent<Button>().onClick.Add([self, index] {
            if (Dropdown* dropdown = self.Get()) dropdown->Choose(index);
        });

        SceneObject& label = row.CreateChild("Label");
        auto& labelRect = RectTransform::Of(label);
        labelRect.Stretch();
        labelRect.SetSizeDelta({-2.0f * ROW_TEXT_INSET, 0.0f});
        auto& text = label.AddComponent<Text>();
        text.SetText(m_options[i]);
        text.SetFontSize(m_look.fontSize);
        text.SetColor(m_look.textColor);
        text.SetAlignment(TextAnchor::MIDDLE_LEFT);
        text.SetRaycastTarget(false);
    }
}

void Dropdown::Choose(int value) {
    // Closes first, so listeners find the list shut and may open it again. The clicked row
    // outlives this call, as its destruction waits for the end of the frame.
    Hide();
    SetValue(value);
}

}  // namespace engine::ui
