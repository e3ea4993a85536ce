// The run service's wave entry and end, its stat upkeep and the Live timers.
#include <algorithm>
#include <cmath>

#include "combat/effects/convert_stat_effect.h"
#include "combat/effects/gain_stat_for_every_stat_effect.h"
#include "combat/structures/structure.h"
#include "combat/weapons/weapon_base.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "core/audio/audio_manager.h"
#include "core/framework/app_state.h"
#include "core/framework/game_utils.h"
#include "core/framework/port.h"
#include "core/players/ai_player_controller.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_hud_port.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/map_mananger.h"
#include "core/run/pickup_base.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/player_run_data.h"
#include "core/run/ui_match_infor.h"
#include "core/units/floating_text_port.h"
#include "core/units/local_run_data.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"

namespace {

// Sets up each wave, settles its end, and keeps stats and weapons in step in between. OnWaveEnter
// makes the pickup scenes and resets the per-wave state; OnWaveTimerTimeout pays out end-of-wave
// stats, conversions and harvest, in that order, before EndWave finishes a decided match, cleans
// the arena and sends the pickups flying. ClearCache later books those that have not arrived. Stat
// changes run through ReloadStats for the local player and a shorter path for bots, while the Live
// timers repeat the harvest and shrink the circle during play.
constexpr const char* ITEMS_SCENE = "ItemesScene";
constexpr const char* CONSUMABLES_SCENE = "ConsumablesScene";
constexpr const char* TEMP_STATS_ROUTINE = "TempStatsStackingRoutine";
constexpr float TEMP_STATS_WAIT = 5.0f;
constexpr float HARVEST_GROWTH_WAIT = 0.66f;
constexpr float PERCENT = 0.01f;
constexpr int LIVE_LAST_WAVE = 2;
constexpr float LIVE_MAP_FACTOR = 5.0f;
constexpr float LIVE_HARVEST_SECONDS = 30.0f;
constexpr float LIVE_CIRCLE_SECONDS = 180.0f;
constexpr int MATERIALS_PER_BUCKET = 30;
constexpr int ENDLESS_MILESTONE = 10;
constexpr float ENDLESS_HARVEST_DECAY = 0.1f;
constexpr float END_SOUND_VOLUME = -0.05f;

// Visits every player's run data, bots included, and passes over entries that have none yet.
// Without a player manager nothing is visited.
template <class Visit>
void ForEachRunData(Visit visit) {
    PlayerManager* manager = PlayerManager::ins.Get();
    if (manager == nullptr) return;
    for (const auto& entry : manager->players) {
        if (entry->RunData) visit(*entry->RunData);
    }
}

// The local player's entry is skipped, and the cast drops entries whose controller is gone or is
// not a bot.
template <class Visit>
void ForEachBot(Visit visit) {
    PlayerManager* manager = PlayerManager::ins.Get();
    if (manager == nullptr) return;
    for (const auto& entry : manager->players) {
        if (entry->IsMine()) continue;
        if (auto* bot = dynamic_cast<AIPlayerController*>(entry->Controller.Get())) visit(*bot);
    }
}

void PlayRandom(const std::vector<std::string>& clips, float volumeChange, bool forced) {
    AudioManager* audio = AudioManager::Instance();
    // The empty test comes before the random pick, which needs at least one clip.
    if (audio == nullptr || clips.empty()) return;
    audio->Play2D(GameUtils::RandomElement(clips), volumeChange, 0.0f, forced);
}

void RestatWeapons(PlayerController& owner) {
    for (const engine::Ref<WeaponBase>& weapon : owner.CurrentWeapons()) {
        // The weapon list holds references whose objects may already be gone; those are passed
        // over.
        if (WeaponBase* live = weapon.Get()) live->InitWeaponStats(owner, false);
    }
}

// Only a player's own body counts: its attract and pickup areas sit on child objects.
PlayerController* ControllerOf(engine::Collider2D& collider) {
    return collider.GetSceneObject().GetComponent<PlayerController>();
}

}  // namespace

// The per-wave state is reset even without local run data; the map size, the starting materials
// and the stacking routine need it and are left out then.
void MainService::OnWaveEnter() {
    if (GameManager* match = GameManager::Instance()) {
        ItemsScene = match->CreateCacheScene(ITEMS_SCENE);
        ConsumablesScene = match->CreateCacheScene(CONSUMABLES_SCENE);
    } else {
        engine::Log::Error("{}: no match to make the pickup caches in", Name());
    }
    PlayerRunData* local = PlayerRunData::GetLocal();
    IsHordeWave = local && local->IsEliteWave(EliteWaveKind::HORDE);
    ForEachRunData([](PlayerRunData& data) {
        // Temporary stats go before the links are recomputed, so that no link is calculated from
        // the last wave's values.
        data.TempStats.Clear();
        data.LinkedStats.RecomputeLinkedStats();
        data.ResetWaveCounters();
    });
    WaveEnding = false;
    BossKills = 0;
    m_finishStarted = false;
    LiveCircleTimer = 0.0f;
    LiveHarvestTimer = 0.0f;
    ActiveMaterials.clear();
    ActiveConsumables.clear();
    if (local == nullptr) return;
    if (auto links = local->GetContainer<EffectList>("stat_links")) {
        // Once true, the flag stays true and the list is not searched again.
        MaterialsLinked = MaterialsLinked || std::ranges::any_of(*links, [](const std::shared_ptr<Effect>& effect) {
                              auto link = std::dynamic_pointer_cast<GainStatForEveryStatEffect>(effect);
                              return link && link->StatScaled == "materials";
                          });
    }
    if (MapMananger* map = MapMananger::Instance()) {
        // A "map_size" of 20 gives a factor of 1.2, or 5.2 in Live mode, where the base is 5.
        const float factor =
            (AppState::Instance().IsLive() ? LIVE_MAP_FACTOR : 1.0f) + local->GetTotalStat("map_size") * PERCENT;
        const engine::Vector2 size = map->SetMapSize(factor);
        // The spawner gets the size the map returned, not the factor, so that both work with the
        // same area.
        if (EntitySpawnerManager* spawner = SpawnerManager.Get()) spawner->MapSize = size;
    }
    const float startGold = local->GetTotalStat("gain_pct_gold_start_wave");
    if (startGold > 0.0f && PlayerRunData::CurrentWave < PlayerRunData::RegularWaveCount) {
        // The stat is a percentage of the materials held: 10 with 255 materials adds 25, the
        // fraction being cut off.
        local->AddMaterials(static_cast<int>(startGold * static_cast<float>(local->Materials) * PERCENT));
    }
    StartRoutine(TEMP_STATS_ROUTINE, TempStatsStackingRoutine());
}

// The containers are read after the wait, so an effect gained during those seconds counts too. The
// return inside the lambda only passes over one player; the others still get their stats.
engine::Routine MainService::TempStatsStackingRoutine() {
    co_await engine::WaitForSeconds{TEMP_STATS_WAIT};
    ForEachRunData([](PlayerRunData& data) {
        auto stacking = data.GetContainer<EffectList>("temp_stats_stacking");
        if (!stacking) return;
        for (const std::shared_ptr<Effect>& effect : *stacking)
            data.TempStats.Add(effect->Key, effect->value);
    });
}

// The steps build on each other. End-of-wave stats come before the conversions, so these can draw
// on them, and the harvest follows with the converted stats. The harvest must also precede
// EndWave, whose cleanup removes the enemies that "pacifist" counts.
void MainService::OnWaveTimerTimeout() {
    // Without this stop, a wave shorter than the routine's wait would receive the stacking stats
    // after the clearing below.
    StopRoutine(TEMP_STATS_ROUTINE);
    ForEachRunData([](PlayerRunData& data) { data.TempStats.Clear(); });
    const bool last = IsLastWave();
    ForEachRunData([this](PlayerRunData& data) {
        if (auto endOfWave = data.GetContainer<EffectList>("stats_end_of_wave")) {
            for (const std::shared_ptr<Effect>& effect : *endOfWave)
                data.AddStat(effect->Key, effect->value);
        }
        if (auto conversions = data.GetContainer<EffectList>("convert_stats_end_of_wave")) {
            ConvertStats(data, *conversions, true);
        }
    });
    ApplyHarvesting();
    EndWave(last, false, false);
    if (last) PlayRandom(RunWonSounds, END_SOUND_VOLUME, true);
    // Drops whatever was added to the temporary stats while the wave was being settled.
    ForEachRunData([](PlayerRunData& data) { data.TempStats.Clear(); });
}

// The Live test comes first and so holds even when IsEndless is set. Otherwise the wave index
// counts from zero: with 20 entries in LevelTime, index 19 is the last wave. Without a timer the
// answer is false.
bool MainService::IsLastWave() const {
    if (AppState::Instance().IsLive() && PlayerRunData::CurrentWave == LIVE_LAST_WAVE) return true;
    if (PlayerRunData::IsEndless) return false;
    // The wave timer keeps the run's copy of the difficulty settings.
    const UIMatchInfor* timer = UIMatchInfor::Instance();
    return timer && static_cast<size_t>(PlayerRunData::CurrentWave + 1) == timer->DifficultySettings.LevelTime.size();
}

// Works in whole steps. Converting 50 % of a source of 30 at 5 per step gives 0.5 * 30 / 5 = 3
// steps, which take 15 and give three times ToValue. Entries run in order, so a later one sees
// what an earlier one changed.
void MainService::ConvertStats(PlayerRunData& runData, const std::vector<std::shared_ptr<Effect>>& conversions,
                               bool permanent) {
    for (const std::shared_ptr<Effect>& entry : conversions) {
        auto conversion = std::dynamic_pointer_cast<const ConvertStatEffect>(entry);
        if (!conversion) continue;
        const std::string& from = conversion->Key;
        const std::string& to = conversion->ToStat;
        // A step size of zero would divide by zero below, and a negative one would turn the
        // conversion round.
        if (conversion->value <= 0) {
            engine::Log::Error("{}: conversion \"{}\" takes {} {} per step; it converts nothing", Name(),
                               conversion->Id, conversion->value, from);
            continue;
        }
        // Materials are held as a count of their own and not as a stat, so they are read, spent
        // and added through separate calls.
        const int source = from == "materials" ? runData.Materials : static_cast<int>(runData.GetStat(from));
        // A negative source gives zero steps, so a conversion never runs backwards.
        const int steps = std::max(0, GameUtils::ToInt(conversion->PctConverted * PERCENT * static_cast<float>(source) /
                                                       static_cast<float>(conversion->value)));
        // An empty source only skips its own entry; the later conversions still run.
        if (steps == 0) continue;
        int taken = steps * conversion->value;
        // The amount is divided by the stat's gain modifier: 15 with a modifier of 1.5 becomes 10.
        // A modifier of zero or less leaves it as it is, which also rules out a division by zero.
        if (const float gain = runData.GetGainModifier(from); gain > 0.0f) {
            taken = GameUtils::ToInt(static_cast<float>(taken) / gain);
        }
        int given = steps * conversion->ToValue;
        if (const float gain = runData.GetGainModifier(to); gain > 0.0f) {
            given = GameUtils::ToInt(static_cast<float>(given) / gain);
        }
        // Materials have no temporary form: they are spent or added for good even when permanent
        // is false.
        if (from == "materials") {
            runData.SpendMaterials(taken);
        } else if (permanent) {
            runData.SubtractStat(from, taken);
        } else {
            runData.TempStats.Subtract(from, taken);
        }
        if (to == "materials") {
            runData.AddMaterials(given);
        } else if (permanent) {
            runData.AddStat(to, given);
        } else {
            runData.TempStats.Add(to, given);
        }
    }
}

// Adds the harvesting stat and a "pacifist" percentage of the living enemies. With harvesting 8,
// pacifist 50 and 20 enemies the sum is 8 + 10 = 18; in a horde wave the enemy part is halved,
// which leaves 13. The same amount is paid as materials and as experience. In Live mode this also
// runs during the wave, each time the harvest timer fills.
void MainService::ApplyHarvesting() {
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (local == nullptr) return;
    const float harvesting = local->GetTotalStat("stat_harvesting");
    const int pacifist = local->GetInt("pacifist");
    if (harvesting == 0.0f && pacifist == 0) return;
    int living = 0;
    if (EntitySpawnerManager* spawner = SpawnerManager.Get()) {
        // Enemies counted in EnemiesRemovedForPerf still count as living, so removing them does
        // not shrink the harvest.
        living = static_cast<int>(spawner->GetllAllEnemies().size()) + spawner->EnemiesRemovedForPerf;
    }
    int pacified = GameUtils::ToInt(static_cast<float>(pacifist) * static_cast<float>(living) * PERCENT);
    if (IsHordeWave) pacified = static_cast<int>(static_cast<float>(pacified) * 0.5f);
    const int amount = static_cast<int>(harvesting + static_cast<float>(pacified));
    // A harvest below zero (the Piggy item's −2) would take materials and experience away.
    if (amount > 0) {
        local->AddMaterials(amount);
        local->AddXp(amount);
        FirstPlayerController* player = Player();
        Port<FloatingTextPort>::Get().ShowTip(
            TipKind::Harvest, amount, player ? player->GetTransform().Position() : engine::Vector2::Zero(), player);
    }
    // Only the stat itself starts the growth; a harvest that comes from "pacifist" alone does not.
    if (harvesting > 0.0f) StartRoutine("HarvestingRoutine", HarvestingRoutine());
}

// Changes the harvesting stat after a payout, so the new value first counts at the next one. In
// regular waves it grows by "harvesting_growth" percent, rounded up: 21 at 5 % is 1.05 and adds 2.
// From RegularWaveCount on it shrinks by a tenth, also rounded up: 21 loses 3.
engine::Routine MainService::HarvestingRoutine() {
    co_await engine::WaitForSeconds{HARVEST_GROWTH_WAIT};
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (local == nullptr) co_return;
    // Read again after the wait, because the stat may have changed since the payout.
    const float harvesting = local->GetTotalStat("stat_harvesting");
    if (PlayerRunData::CurrentWave < PlayerRunData::RegularWaveCount) {
        const auto growth =
            static_cast<int>(std::ceil(harvesting * static_cast<float>(local->GetInt("harvesting_growth")) * PERCENT));
        if (growth > 0) local->AddStat("stat_harvesting", growth);
    } else {
        local->SubtractStat("stat_harvesting", static_cast<int>(std::ceil(harvesting * ENDLESS_HARVEST_DECAY)));
    }
}

// A loss outranks the other two flags, and with none set the match is not finished and the run
// goes on. The cleanup below follows in all cases.
void MainService::EndWave(bool won, bool lost, bool survived) {
    engine::Log::Info("{}: wave {} ends {}", Name(), PlayerRunData::CurrentWave,
                      lost ? "lost" : (won ? "won" : (survived ? "survived" : "with the run going on")));
    GameManager* match = GameManager::Instance();
    if (lost) {
        if (match) match->GameFinish(false);
        PlayRandom(RunLostSounds, END_SOUND_VOLUME, true);
    } else if ((won || survived) && match) {
        match->GameFinish(true);
    }
    const int nextWave = PlayerRunData::CurrentWave + 1;
    // With a RegularWaveCount of 20, the ends of waves 19 and 29 build schedules starting at 20
    // and 30; the end of wave 24 builds none, as 25 is no multiple of 10.
    if (PlayerRunData::IsEndless && nextWave % ENDLESS_MILESTONE == 0 && nextWave >= PlayerRunData::RegularWaveCount) {
        // From the coming wave: the wave that just ended must not receive the first elite.
        if (PlayerRunData* local = PlayerRunData::GetLocal()) local->BuildEliteSchedule(nextWave, 0.0f);
    }
    PlayRandom(EndWaveSounds, 0.0f, false);
    // Set before the cleanup calls, so that whatever they trigger already finds the wave ending.
    // OnWaveEnter resets it.
    WaveEnding = true;
    if (FirstPlayerController* player = Player()) player->CleanUp();
    ForEachBot([](AIPlayerController& bot) { bot.CleanUp(); });
    if (UIMatchInfor* timer = UIMatchInfor::Instance()) timer->CleaupRoom();
    if (EntitySpawnerManager* spawner = SpawnerManager.Get()) spawner->CleanUpRoom();
    SendPickupsHome();
}

// Only sets the pickups' targets; apart from consumables in Live mode they stay on their active
// lists, where ClearCache finds those that have not arrived.
void MainService::SendPickupsHome() {
    const engine::Vector2 bank = Port<PlayerHudPort>::Get().GetAssetsWorldPos();
    for (const engine::Ref<PickupBase>& entry : ActiveMaterials) {
        PickupBase* pickup = entry.Get();
        if (pickup == nullptr) continue;
        pickup->AttractedBy = {};
        // With the collider off, no contact on the way can send the pickup elsewhere.
        if (engine::Collider2D* collider = pickup->PickupCollider.Get()) collider->SetEnabled(false);
        pickup->AttractePos = bank;
    }
    FirstPlayerController* player = Player();
    // Walks backwards because Live mode erases entries: an erase only moves those already visited.
    // Testing before the decrement lets the unsigned index stop at 0 without wrapping.
    for (size_t i = ActiveConsumables.size(); i-- > 0;) {
        PickupBase* pickup = ActiveConsumables[i].Get();
        if (pickup == nullptr) continue;
        if (AppState::Instance().IsLive()) {
            pickup->Disable();
            // The reference is copied to the pool before the erase, which destroys the list's own
            // entry.
            ConsumablePool.push_back(ActiveConsumables[i]);
            ActiveConsumables.erase(ActiveConsumables.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (player) {
            // Without a local player the consumable keeps its place and is left to ClearCache.
            pickup->AttractedBy = player->GetTransform();
        }
    }
}

void MainService::ClearCache() {
    // Must come first: once the lists are cleared, the pickups on them could no longer be
    // credited.
    CollectWhatIsLeft();
    ConsumablePool.clear();
    ActiveConsumables.clear();
    MaterialPool.clear();
    ActiveMaterials.clear();
}

void MainService::CollectWhatIsLeft() {
    // The handlers take each pickup off its list: walk copies.
    const std::vector<engine::Ref<PickupBase>> materials = ActiveMaterials;
    for (const engine::Ref<PickupBase>& entry : materials) {
        // A pickup already collected is passed over, so it is not paid twice.
        if (PickupBase* pickup = entry.Get(); pickup && !pickup->IsCollected()) OnGoldPickedUp(*pickup);
    }
    const std::vector<engine::Ref<PickupBase>> consumables = ActiveConsumables;
    for (const engine::Ref<PickupBase>& entry : consumables) {
        PickupBase* pickup = entry.Get();
        // Only consumables marked for the end of the wave are handed over; the others are dropped
        // with the list.
        if (pickup && !pickup->IsCollected() && pickup->ToBeProcessedAtEndOfWave) OnConsumablePickedUp(*pickup);
    }
}

// The order matters: the player's stats and the links are brought up to date before the weapons
// are calculated from them. Without a local player, the links and structures are still reloaded.
void MainService::ReloadStats() {
    FirstPlayerController* player = Player();
    if (player) player->UpdatePlayerStats();
    if (PlayerRunData* local = PlayerRunData::GetLocal()) local->LinkedStats.RecomputeLinkedStats();
    if (player) RestatWeapons(*player);
    if (EntitySpawnerManager* spawner = SpawnerManager.Get()) {
        for (const engine::Ref<Structure>& entry : spawner->StructuresList) {
            if (Structure* structure = entry.Get(); structure && !structure->IsDead) structure->ReloadData();
        }
    }
    // These stats were calculated from the old values; emptying the map makes the next use
    // calculate them afresh.
    DeathProjectileStats.clear();
}

// The run data is compared by address, so only the local player's own object takes the full
// reload. Data whose controller is not a bot changes nothing here.
void MainService::OnStatChanged(PlayerRunData& runData, const std::string& /*key*/, int /*value*/) {
    if (&runData == PlayerRunData::GetLocal()) {
        ReloadStats();
        return;
    }
    auto* bot = dynamic_cast<AIPlayerController*>(runData.GetController());
    if (bot == nullptr) return;
    bot->UpdatePlayerStats();
    runData.LinkedStats.RecomputeLinkedStats();
    RestatWeapons(*bot);
}

// Integer division makes the buckets: going from 59 to 60 materials moves from 1 to 2 and reloads,
// while 61 to 89 stay in 2. Falling back to 59 reloads as well, since any change of bucket counts.
void MainService::OnMaterialsCountChanged(int count) {
    if (!MaterialsLinked) return;
    const int bucket = count / MATERIALS_PER_BUCKET;
    if (bucket == MaterialsBucket) return;
    ReloadStats();
    MaterialsBucket = bucket;
}

void MainService::UpdateLiveMode() {
    if (!AppState::Instance().IsLive()) return;
    LiveHarvestTimer += engine::Time::deltaTime();
    if (LiveHarvestTimer >= LIVE_HARVEST_SECONDS) {
        // Set to zero instead of reduced by the interval, so the small excess of the last frame is
        // dropped.
        LiveHarvestTimer = 0.0f;
        ApplyHarvesting();
        ForEachBot([](AIPlayerController& bot) { bot.AddAIDataEffects(-1); });
    }
    LiveCircleTimer += engine::Time::deltaTime();
    if (MapMananger* map = MapMananger::Instance()) {
        // Passes the share of the circle's time still left: 45 s into the wave it is (180 - 45) /
        // 180 = 0.75, and at 180 s it is 0.
        map->SetLiveModeCircleSize((LIVE_CIRCLE_SECONDS - LiveCircleTimer) / LIVE_CIRCLE_SECONDS);
    }
}

float MainService::ApplyCooldownReduction(float cooldown, const std::vector<std::shared_ptr<Effect>>& effects) const {
    return WeaponStatCalculator::ApplyCooldownReduction(LocalRunData::OrDefaults(), cooldown, effects);
}

// Dead players and colliders without a controller are ignored. The search keeps each player in the
// list once, however often the zone reports an entry, and the exit handler relies on that when it
// erases a single entry.
void MainService::OnMoveZoneEnter(engine::Collider2D& other) {
    PlayerController* player = ControllerOf(other);
    if (player == nullptr || player->IsDead) return;
    player->SetInMoveArea(true);
    if (std::ranges::none_of(m_PlayerInZone, [&](const auto& entry) { return entry.Get() == player; })) {
        m_PlayerInZone.emplace_back(*player);
    }
}

void MainService::OnMoveZoneExit(engine::Collider2D& other) {
    PlayerController* player = ControllerOf(other);
    if (player == nullptr) return;
    auto inside = std::ranges::find_if(m_PlayerInZone, [&](const auto& entry) { return entry.Get() == player; });
    // A player who was never listed, such as one who was dead on entering, leaves without a change
    // to the move-area flag.
    if (inside == m_PlayerInZone.end()) return;
    player->SetInMoveArea(false);
    m_PlayerInZone.erase(inside);
}
