/*
 * Turns damage, dodges, level-ups, harvests, health changes and stat gains into short floating
 * labels. Calls arrive through the floating-text port or the game events and are dropped, not
 * queued, when HasRoom says no. A tip then takes a view from its pool, or restarts the one view of
 * its kind, fills it in and hands it to ShowFloatingText. That method raises m_liveTips and marks
 * the view busy, and the animation's kill callback undoes both, so the count stays right only if
 * tips start there.
 */
#include "ui/tips/tip_manager.h"

#include <fmt/format.h>

#include <cstdlib>

#include "combat/text/game_ui_text.h"
#include "core/audio/audio_manager.h"
#include "core/framework/game_events.h"
#include "core/framework/port.h"
#include "core/framework/scene_instance.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_controller.h"
#include "core/players/player_references.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "core/units/unit.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

constexpr float SCALE_IN_SECONDS = 0.3f;
constexpr float SHRINK_SECONDS = 0.8f;
constexpr float TIP_SOUND_PITCH_RANDOMNESS = 0.2f;
constexpr float POSITIVE_VOLUME_CHANGE = -0.03f;
constexpr float NEGATIVE_VOLUME_CHANGE = -0.08f;
constexpr float HARVEST_SHAKE = 4.0f;
constexpr float TIP_SHAKE = 5.0f;

// The value becomes the format's argument 0: "+{0}" with 7 reads "+7".
std::string Format(std::string_view format, int value) {
    const std::string argument = std::to_string(value);
    return GameUIText::Fill(format, std::span<const std::string>(&argument, 1));
}

// Middle-left for a player facing right (the text runs ahead of them), middle-right otherwise.
engine::ui::TextAnchor FacingAlignment(const PlayerController* player) {
    // No player counts as facing right.
    return player && !player->FaceRight ? engine::ui::TextAnchor::MIDDLE_RIGHT : engine::ui::TextAnchor::MIDDLE_LEFT;
}

}  // namespace

TipManager* TipManager::Instance() {
    return FindSceneInstance(s_instance);
}

void TipManager::Awake() {
    Port<FloatingTextPort>::Attach(*this);
}

void TipManager::Start() {
    if (const GameManager* match = GameManager::Instance()) {
        // Any link of this chain may be missing; m_localPlayer then stays unset and
        // LocalPlayerPosition looks elsewhere.
        if (const PlayerReferences* references = match->LocalPlayerReferences.Get()) {
            if (FirstPlayerController* player = references->FirstPlayer.Get()) m_localPlayer = player->GetTransform();
        }
    }
    // Pools and single views are made before the subscriptions below, so an event handler finds
    // them ready.
    m_damage = TipPool(DamageTemplate);
    m_dodge = TipPool(DodgeTemplate);
    m_health = TipPool(HealthTemplate);
    m_promote = TipPool(Promote);
    // These two kinds use the scene's own label, one view each, instead of a pool. A label that is
    // not set leaves the view null, which Restart passes on as "no tip". Scale zero is the hidden
    // state between animations.
    for (auto [single, text] : {std::pair{&m_levelUp, LevelUp}, std::pair{&m_coin, Coin}}) {
        if (!text) continue;
        *single = std::make_shared<TipView>(TipView::Of(text->GetSceneObject()));
        (*single)->rect->SetLocalScale(engine::Vector2::Zero());
    }
    GameEvents::OnLevelUp.Add(*this, &TipManager::OnLevelUp);
    // Both stat events share one handler, so OnDestroy has to remove it from each.
    GameEvents::OnStatChanged.Add(*this, &TipManager::OnStatGained);
    GameEvents::OnGoldStatApplied.Add(*this, &TipManager::OnStatGained);
}

void TipManager::OnDestroy() {
    GameEvents::OnLevelUp.Remove(*this, &TipManager::OnLevelUp);
    GameEvents::OnStatChanged.Remove(*this, &TipManager::OnStatGained);
    GameEvents::OnGoldStatApplied.Remove(*this, &TipManager::OnStatGained);
    Port<FloatingTextPort>::Detach(*this);
}

void TipManager::OnUnitTookDamage(Unit& unit, int damage, engine::Vector2 direction, float knockback, bool crit,
                                  bool dodged, bool dodgedAgain, bool blocked, float effectScale, DamageKind kind) {
    (void)direction, (void)knockback, (void)dodgedAgain, (void)blocked, (void)effectScale;
    if (!HasRoom()) return;
    // The conditional splits the whole test. For the local player only the amount counts: 0 shows
    // a dodge, 12 shows "-12" even with `dodged` set. For other units the flag counts, and only on
    // bot players; any other unit shows its number.
    if (unit.IsLocalPlayer() ? damage <= 0 : dodged && unit.IsBotPlayer()) {
        ShowDodge(unit);
        return;
    }
    ShowDamage(unit, damage, crit, unit.IsLocalPlayer(), kind);
}

void TipManager::ShowDamage(Unit& unit, int damage, bool crit, bool onLocalPlayer, DamageKind kind) {
    const std::shared_ptr<TipView> view = Take(m_damage);
    // Without a view the tip is dropped. A view's text is used unchecked, so the template must
    // have one, while its icon is optional.
    if (!view) return;
    engine::ui::Text& text = *view->text.Get();
    if (onLocalPlayer) {
        text.SetText(fmt::format("-{}", damage));
        text.SetColor(RED);
    } else {
        text.SetText(std::to_string(damage));
        text.SetColor(crit ? YELLOW : WHITE);
    }
    // The icon is hidden by alpha. Both cases set the colour, so a view used again does not keep
    // the icon of an earlier hit.
    if (engine::ui::Image* icon = view->icon.Get())
        icon->SetColor(kind == DamageKind::GOLD_ON_CRIT_KILL ? WHITE : WHITE.WithAlpha(0.0f));
    const engine::Vector2 at = unit.GetTransform().Position();
    ShowFloatingText(view, {at, at + engine::Vector2{0.0f, RISE}, TIP_SHAKE, false, 0.0f});
}

void TipManager::ShowDodge(Unit& unit) {
    const std::shared_ptr<TipView> view = Take(m_dodge);
    if (!view) return;
    view->text->SetColor(WHITE);
    // A unit that is no PlayerController casts to null and gets the middle-left alignment.
    view->text->SetAlignment(FacingAlignment(dynamic_cast<PlayerController*>(&unit)));
    const engine::Vector2 at = unit.GetTransform().Position();
    ShowFloatingText(view, {at, at + engine::Vector2{0.0f, RISE}, TIP_SHAKE, false, 0.0f});
}

void TipManager::ShowTip(TipKind kind, int value, engine::Vector2 position, PlayerController* player) {
    if (!HasRoom()) return;
    switch (kind) {
        case TipKind::Harvest:
            ShowHarvest(value, position);
            return;
        case TipKind::LevelUp:
            ShowLevelUp(position, player);
            return;
        case TipKind::Health:
            ShowHealth(value, position);
            return;
        // Other kinds have no tip here and are ignored.
        default:
            return;
    }
}

void TipManager::ShowHarvest(int value, engine::Vector2 position) {
    // There is one harvest view, so a new harvest cuts off the tip still running.
    const std::shared_ptr<TipView> view = Restart(m_coin);
    if (!view) return;
    const bool gained = value > 0;
    PlaySound(gained ? PosSounds : HarvestNegSounds, gained ? POSITIVE_VOLUME_CHANGE : NEGATIVE_VOLUME_CHANGE);
    // A negative value brings its own sign: -3 reads "-3" and 5 reads "+5". Zero is not a gain, so
    // it takes the red colour and the loss sound.
    view->text->SetText(Format(gained ? "+{0}" : "{0}", value));
    view->text->SetColor(gained ? GREEN : RED);
    // Moves against the other tips, by RISE subtracted instead of added, and fades while it
    // shrinks.
    ShowFloatingText(view, {position, position - engine::Vector2{0.0f, RISE}, HARVEST_SHAKE, true, 0.0f});
}

void TipManager::ShowLevelUp(engine::Vector2 position, PlayerController* player) {
    const std::shared_ptr<TipView> view = Restart(m_levelUp);
    if (!view) return;
    // Only the alignment is set; the wording stays as the label has it.
    view->text->SetAlignment(FacingAlignment(player));
    ShowFloatingText(view, {position, position + engine::Vector2{0.0f, RISE}, TIP_SHAKE, false, 0.0f});
}

void TipManager::ShowHealth(int value, engine::Vector2 position) {
    const std::shared_ptr<TipView> view = Take(m_health);
    if (!view) return;
    // A loss shows its size after the sign, never a doubled sign.
    view->text->SetText(Format(value > 0 ? "+{0}" : "-{0}", std::abs(value)));
    view->text->SetColor(value > 0 ? GREEN : RED);
    ShowFloatingText(view, {position, position + engine::Vector2{0.0f, RISE}, TIP_SHAKE, false, 0.0f});
}

void TipManager::OnLevelUp() {
    PlayerController* player = nullptr;
    if (const PlayerRunData* local = PlayerRunData::GetLocal()) player = local->GetController();
    // The level-up tip shows no number, so the value is a plain 0. Going through ShowTip applies
    // the HasRoom check.
    ShowTip(TipKind::LevelUp, 0, LocalPlayerPosition({}), player);
}

void TipManager::OnStatGained(PlayerRunData& data, const std::string& key, int amount) {
    // Losses and other players' stats show nothing. The room check belongs here because
    // ShowStatGainTip does not make it.
    if (amount <= 0 || &data != PlayerRunData::GetLocal() || !HasRoom()) return;
    ShowStatGainTip(LocalPlayerPosition({}), amount, key);
}

void TipManager::ShowStatGainTip(engine::Vector2 position, int amount, const std::string& key) {
    const std::shared_ptr<TipView> view = Take(m_promote);
    if (!view) return;
    PlaySound(PosSounds, POSITIVE_VOLUME_CHANGE);
    view->text->SetText(Format("+{0}", amount));
    // A key without an icon hands over a null sprite, so the picture of an earlier stat is
    // replaced too.
    if (engine::ui::Image* icon = view->icon.Get()) icon->SetSprite(StatSprite(key));
    // The view counts as live during the delay as well, since the count goes up before the
    // animation starts.
    ShowFloatingText(view, {position, position + engine::Vector2{0.0f, RISE}, HARVEST_SHAKE, true, STAT_TIP_DELAY});
}

std::shared_ptr<const engine::Sprite> TipManager::StatSprite(const std::string& key) const {
    for (const StatIcon& icon : StatIcons) {
        // The first entry wins if a key is listed twice.
        if (icon.Name == key) return icon.Sprite;
    }
    return nullptr;
}

std::shared_ptr<TipView> TipManager::Take(TipPool& pool) {
    return pool.Take(GetTransform());
}

std::shared_ptr<TipView> TipManager::Restart(const std::shared_ptr<TipView>& single) {
    // Null when Start found no label, or when the label is gone since. The kill below must come
    // before the caller's ShowFloatingText: run later, the old callback would clear `busy` and
    // hide the tip under the new animation.
    if (!single || !single->IsAlive()) return nullptr;
    // Its running animation ends here, releasing its count; the new one starts from where it left the tip.
    engine::KillTweensOf(single->rect->GetSceneObject());
    return single;
}

void TipManager::ShowFloatingText(const std::shared_ptr<TipView>& view, const Motion& motion) {
    engine::ui::RectTransform& rect = *view->rect.Get();
    // Paired with the decrement in the kill callback. A restart at a count of 3 goes to 2 with the
    // kill and back to 3 here.
    ++m_liveTips;
    view->busy = true;
    rect.SetAnchoredPosition(motion.start);
    engine::Sequence sequence = engine::Sequence::Make();
    // Appended steps follow one another and joined ones run beside the last appended: grow and
    // move together for 0.3 seconds, then shake, then shrink for 0.8.
    sequence.SetDelay(motion.delay)
        .Append(engine::DoScale(rect, engine::Vector2::One(), SCALE_IN_SECONDS, engine::Ease::OUT_EXPO))
        .Join(engine::DoAnchorPos(rect, motion.end, SCALE_IN_SECONDS, engine::Ease::OUT_EXPO))
        .Append(engine::DoShakeAnchorPos(rect, {0.5f, motion.shakeStrength, 10.0f, 90.0f, true}))
        .Append(engine::DoScale(rect, engine::Vector2::Zero(), SHRINK_SECONDS, engine::Ease::LINEAR));
    engine::ui::CanvasGroup* group = view->group.Get();
    // Has to come after the shrink is appended, so that the fade runs beside it and not beside the
    // shake.
    if (motion.fade && group) sequence.Join(engine::DoFade(*group, 0.0f, SHRINK_SECONDS, engine::Ease::LINEAR));
    // Runs once however the animation ends: completed, restarted, or its object destroyed with the scene.
    sequence.OnKill([manager = engine::Ref<TipManager>(*this), view] {
        // The callback holds the view itself by shared pointer, but reaches the manager and the
        // scene objects through references that are checked, as they may be gone by then.
        view->busy = false;
        // A fade ends at alpha 0; without this the next tip on the view would be invisible.
        if (engine::ui::CanvasGroup* faded = view->group.Get()) faded->SetAlpha(1.0f);
        // Back to the hidden state, from which the next animation grows.
        if (engine::ui::RectTransform* hidden = view->rect.Get()) hidden->SetLocalScale(engine::Vector2::Zero());
        if (TipManager* owner = manager.Get()) --owner->m_liveTips;
    });
}

void TipManager::PlaySound(const std::string& clip, float volumeChange) const {
    // Without an audio manager the tip is simply silent.
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play2D(clip, volumeChange, TIP_SOUND_PITCH_RANDOMNESS, true);
}

engine::Vector2 TipManager::LocalPlayerPosition(engine::Vector2 fallback) const {
    // Tries the transform found in Start, then the local run data's controller, which is looked up
    // anew on each call, and last the caller's fallback.
    if (const engine::Transform* player = m_localPlayer.Get()) return player->Position();
    if (const PlayerRunData* local = PlayerRunData::GetLocal()) {
        if (const PlayerController* controller = local->GetController()) return controller->GetTransform().Position();
    }
    return fallback;
}
