/*
 * Builds the lobby panel as a tree of scene objects and hands the parts that change at run time to
 * two kinds of component: one `UIPlayerInfo` on the panel and a `UIPlayerItem` on each seat.
 * `LobbyView::Build` lays out the header, then the seats through `BuildSeat`, then the participant
 * counter. Boxes are placed by their centre relative to an anchor with y growing upwards, so
 * distances down from a top edge are negated. The taken seats, their ready marks and the counter
 * start inactive, and nothing here switches them on.
 */
#include "scenes/select/lobby_view.h"

#include <string>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/scene_object.h"
#include "engine/io/localizer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lobby/ui_player_info.h"
#include "lobby/ui_player_item.h"
#include "scenes/views/anchors.h"
#include "scenes/views/view_parts.h"

namespace {

using engine::ui::TextAnchor;

using namespace anchors;

// Leaves 8 free on each side of the 300-wide panel.
constexpr float INNER_WIDTH = 284.0f;
constexpr float HEADER_HEIGHT = 40.0f;
constexpr float SEAT_HEIGHT = 68.0f;
constexpr float SEAT_GAP = 5.0f;
// The header ends 46 below the panel's top (6 of margin, 40 of height), so the seats start 6 under
// it.
constexpr float SEATS_TOP = 52.0f;
constexpr float ICON_SIZE = 52.0f;
// The icon covers 8 to 60 from the seat's left edge, so the texts start 6 after it.
constexpr float TEXT_LEFT = 66.0f;
constexpr float LINE_HEIGHT = 28.0f;
// The two lines sit this far above and below the seat's middle.
constexpr float LINE_OFFSET = 14.0f;
constexpr float READY_WIDTH = 76.0f;
// 14 CJK characters of a long nickname fit the name line at this size.
constexpr int NAME_FONT = 15;
constexpr int TITLE_FONT = 22;
constexpr int COUNTER_FONT = 44;

constexpr engine::Color SEAT_COLOR{0.18f, 0.17f, 0.24f, 1.0f};
constexpr engine::Color WAITING_INK{0.58f, 0.57f, 0.64f, 1.0f};
constexpr engine::Color MARK_INK{0.98f, 0.84f, 0.42f, 1.0f};
constexpr engine::Color READY_INK{0.4f, 0.88f, 0.45f, 1.0f};

/// A single-line label in a box of the seat, left of `width` from `left`, its centre `y` below the seat's top.
engine::ui::Text& SeatLine(engine::SceneObject& seat, std::string name, float left, float width, float y) {
    // `name` is still needed here for the suffixed copy, so it may be moved only into the label
    // afterwards. A line from 66 that is 142 wide gets its centre at 137.
    engine::SceneObject& box =
        ViewParts::Box(seat, name + "Line", TOP_LEFT, {left + width / 2.0f, -y}, {width, LINE_HEIGHT});
    engine::ui::Text& text = ViewParts::Label(box, std::move(name), NAME_FONT, TextAnchor::MIDDLE_LEFT);
    text.SetWrap(false);
    return text;
}

UIPlayerItem& BuildSeat(engine::SceneObject& seats, int index) {
    // The seat's centre below the list's top: 34 for index 0, 107 for index 1, 253 for index 3.
    const float y = (SEAT_HEIGHT + SEAT_GAP) * static_cast<float>(index) + SEAT_HEIGHT / 2.0f;
    engine::SceneObject& frame =
        ViewParts::Box(seats, "LobbySeat" + std::to_string(index), TOP, {0.0f, -y}, {INNER_WIDTH, SEAT_HEIGHT});
    ViewParts::Panel(frame, SEAT_COLOR);
    engine::ui::Text& waiting = ViewParts::Label(frame, "Waiting", NAME_FONT);
    waiting.SetText(engine::Localizer::Translate("Txt_Lobby_Waiting"));
    waiting.SetColor(WAITING_INK);

    // The taken seat covers the waiting line.
    engine::SceneObject& slot = ViewParts::Fill(frame, "LobbySlot" + std::to_string(index));
    ViewParts::Panel(slot, SEAT_COLOR);
    auto& item = slot.AddComponent<UIPlayerItem>();
    // Equals the item's position in `lobby.Players`, which is filled in the same order.
    item.Index = index;
    item.HeadIcon = ViewParts::Panel(
        ViewParts::Box(slot, "HeadIcon", LEFT, {8.0f + ICON_SIZE / 2.0f, 0.0f}, {ICON_SIZE, ICON_SIZE}),
        ViewParts::INK);
    // Gives centres 20 and 48 below the seat's top. At 28 high, the lines cover 6 to 34 and 34 to
    // 62, so they meet without overlapping.
    const float topLine = SEAT_HEIGHT / 2.0f - LINE_OFFSET;
    const float bottomLine = SEAT_HEIGHT / 2.0f + LINE_OFFSET;
    engine::ui::Text& itemName = SeatLine(slot, "ItemName", TEXT_LEFT, INNER_WIDTH - TEXT_LEFT - READY_WIDTH, topLine);
    itemName.SetColor(MARK_INK);
    item.ItemName = itemName;
    // Only the upper line shares its row with the ready mark, so the nickname may run on to 6
    // before the seat's right edge, 212 wide.
    item.PlayerName = SeatLine(slot, "PlayerName", TEXT_LEFT, INNER_WIDTH - TEXT_LEFT - 6.0f, bottomLine);
    engine::SceneObject& ready =
        ViewParts::Box(slot, "Ready", TOP_RIGHT, {-6.0f - READY_WIDTH / 2.0f, -topLine}, {READY_WIDTH, LINE_HEIGHT});
    engine::ui::Text& readyText = ViewParts::Label(ready, "ReadyText", NAME_FONT, TextAnchor::MIDDLE_RIGHT);
    readyText.SetText(engine::Localizer::Translate("Txt_Lobby_Ready"));
    readyText.SetColor(READY_INK);
    readyText.SetBold(true);
    item.Ready = ready;
    // The mark has its own switch below the slot's, so a taken seat can show with or without it.
    ready.SetActive(false);
    slot.SetActive(false);
    return item;
}

}  // namespace

UIPlayerInfo& LobbyView::Build(engine::SceneObject& parent) {
    engine::SceneObject& root = ViewParts::Box(parent, "LobbyPanel", CENTRE, {}, {PANEL_WIDTH, PANEL_HEIGHT});
    auto& lobby = root.AddComponent<UIPlayerInfo>();
    engine::SceneObject& content = ViewParts::Fill(root, "LobbyContent");
    ViewParts::Panel(content, ViewParts::PANEL);
    // The component sits one level above, on the root, so hiding the content does not deactivate
    // the lobby itself.
    lobby.Content = content;

    engine::SceneObject& header =
        ViewParts::Box(content, "LobbyHeader", TOP, {0.0f, -HEADER_HEIGHT / 2.0f - 6.0f}, {INNER_WIDTH, HEADER_HEIGHT});
    ViewParts::Label(header, "LobbyTitle", TITLE_FONT, TextAnchor::MIDDLE_LEFT)
        .SetText(engine::Localizer::Translate("Txt_Lobby_Title"));
    engine::ui::Text& countdown = ViewParts::Label(header, "LobbyCountdown", TITLE_FONT, TextAnchor::MIDDLE_RIGHT);
    countdown.SetColor(MARK_INK);
    lobby.NetWorkTime = countdown;

    const float seatCount = static_cast<float>(UIPlayerInfo::SEAT_COUNT);
    // One gap fewer than seats: four seats take 4 × 68 + 3 × 5 = 287 and end 339 below the top of
    // the 360-high panel.
    const float seatsHeight = SEAT_HEIGHT * seatCount + SEAT_GAP * (seatCount - 1.0f);
    engine::SceneObject& seats =
        ViewParts::Box(content, "LobbySeats", TOP, {0.0f, -SEATS_TOP - seatsHeight / 2.0f}, {INNER_WIDTH, seatsHeight});
    lobby.Seats = seats;
    for (int index = 0; index < UIPlayerInfo::SEAT_COUNT; ++index)
        lobby.Players.emplace_back(BuildSeat(seats, index));

    // The counter's text fills its container, which the lobby shows in Live only.
    engine::SceneObject& counter =
        ViewParts::Box(content, "LobbyPlayerNums", CENTRE, {0.0f, -10.0f}, {INNER_WIDTH, 120.0f});
    engine::SceneObject& caption = ViewParts::Box(counter, "Caption", TOP, {0.0f, -18.0f}, {INNER_WIDTH, 36.0f});
    ViewParts::Label(caption, "CaptionText", TITLE_FONT)
        .SetText(engine::Localizer::Translate("Txt_Lobby_Participants"));
    // The label fills the whole counter, so bottom alignment is what keeps the number clear of the
    // caption in the upper 36.
    engine::ui::Text& nums = ViewParts::Label(counter, "TxtPlayerNums", COUNTER_FONT, TextAnchor::LOWER_CENTER);
    nums.SetColor(MARK_INK);
    nums.SetBold(true);
    lobby.TxtPlayerNums = nums;
    counter.SetActive(false);
    return lobby;
}
