/*
 * Runs the clock of a wave and decides when its groups spawn. EnterLevel copies the wave, settles
 * its length and merges further groups into the copy; OnUpdate then lowers GameTimeLeft in
 * one-second steps and evaluates the groups once per new value. Due groups go to the spawner, and
 * repeating ones live on as schedules. At 0 the match is told that the round is over; LevelOver
 * and GameFinish start a closing banner whose routine raises the wave-over event. InitData has to
 * come before EnterLevel, which reads the wave lengths and the enemy cap from its settings.
 */
#include "core/run/ui_match_infor.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "combat/items/run_item_source.h"
#include "combat/text/game_ui_text.h"
#include "core/audio/audio_manager.h"
#include "core/content/elite_wave_entry.h"
#include "core/content/game_data.h"
#include "core/framework/app_state.h"
#include "core/framework/game_events.h"
#include "core/framework/port.h"
#include "core/framework/scene_instance.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/match_info_port.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace {

constexpr int LIVE_WAVE_SECONDS = 180;
constexpr int LIVE_WAVE_COUNT = 3;
constexpr int ENDLESS_WAVE_SECONDS = 60;
// Neutral groups that start early with "trees_start_wave" come within the wave's first seconds.
constexpr int EARLY_TREES_SECONDS = 5;
// The last seconds tick and turn red.
constexpr int TICKING_SECONDS = 7;
constexpr float TICK_PITCH_RANDOMNESS = 0.1f;
constexpr float BANNER_TYPING_SECONDS = 0.5f;
constexpr float TINT_FADE_SECONDS = 0.5f;
constexpr float RUN_END_TINT = 0.5f;
constexpr float SHOP_TINT = 0.4f;
constexpr float WON_TINT_DELAY = 1.5f;
constexpr float WAVE_BANNER_SECONDS = 2.0f;
constexpr float WON_BANNER_SECONDS = 3.0f;
constexpr float LOST_BANNER_SECONDS = 2.5f;
constexpr const char* BANNER_ROUTINE = "FinishWaveBanner";
constexpr const char* HALF_WAVE_KEY = "convert_stats_half_wave";
constexpr const char* RED_SECONDS = "<color=#BB0F12>{0}</color>";
constexpr const char* BLUE_SECONDS = "<color=#00BFFF>{0}</color>";

MatchInfoPort& Hud() {
    return Port<MatchInfoPort>::Get();
}

// Null for a missing list and for an empty one, so callers need a single test.
std::shared_ptr<EffectList> HalfWaveConversions(const PlayerRunData& runData) {
    std::shared_ptr<EffectList> list = runData.GetContainer<EffectList>(HALF_WAVE_KEY);
    return list && !list->empty() ? list : nullptr;
}

}  // namespace

UIMatchInfor* UIMatchInfor::Instance() {
    return FindSceneInstance(s_instance);
}

void UIMatchInfor::Reset() {
    GameTimeLeft = 0;
}

void UIMatchInfor::Awake() {
    BehaviourBase::Awake();
    Hud().TypeBanner("", 0.0f);
}

void UIMatchInfor::Start() {
    if (GameManager* match = GameManager::Instance()) m_spawner = match->EntitySpawnerManager;
}

void UIMatchInfor::InitData(const GameDifficultySettings& settings, int difficulty) {
    // A clone, because RaiseEndlessCap writes MaxEnemies into this record and the caller's
    // settings must stay as they are.
    DifficultySettings = settings.Clone();
    m_difficulty = difficulty;
}

void UIMatchInfor::EnterLevel(const WaveData& wave) {
    m_halfWaveDone = false;
    // A copy, since groups are appended to it here and erased from it as they fire.
    m_wave = wave;
    m_repeatingSchedules.clear();
    Hud().FadeTint(0.0f, 0.0f, 0.0f);
    const GameData* data = GameData::Instance();
    // Must follow the assignment of m_wave: in an endless wave this call appends groups to it.
    m_waveDuration = PrepareDuration(data);
    GameTimeLeft = m_waveDuration;
    // Equal to the starting time, so nothing is evaluated before the first step: a wave of 60
    // seconds makes its first evaluation at 59.
    m_lastEvaluatedTime = m_waveDuration;
    Hud().ShowWaveNumber(
        GameUIText::Fill(GameUIText::GetWaveText(), std::array{fmt::format("{}", PlayerRunData::CurrentWave + 1)}));
    // Full at entry, so the first one-second step falls on the wave's first frame.
    m_accumulator = 1.0f;
    UpdateCountdownText();
    if (data == nullptr) {
        engine::Log::Error("{}: no game data; wave {} brings only its own groups", Name(),
                           PlayerRunData::CurrentWave + 1);
        return;
    }
    AddGroups(data->GroupsDataInAllWaves);
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (local == nullptr) return;
    if (local->GetInt("extra_enemies_next_wave") > 0) {
        AddGroups(data->ExtraGroups);
        // Back to 0, so the extra groups come in one wave only, however high the value was.
        local->SetInt("extra_enemies_next_wave", 0);
    }
    AddEliteAndHordeGroups(*data, *local);
}

// More than a lookup: for an endless wave it also raises the enemy cap and adds the generated
// groups, so it must run once per wave.
int UIMatchInfor::PrepareDuration(const GameData* data) {
    if (AppState::Instance().IsLive()) return LIVE_WAVE_SECONDS;
    const int wave = PlayerRunData::CurrentWave;
    if (data != nullptr && !data->AllWaveData.empty() && PlayerRunData::IsEndless &&
        static_cast<size_t>(wave) + 1 >= data->AllWaveData.size()) {
        // With 20 waves in the content, an endless run gets here from index 19 on.
        RaiseEndlessCap(*data);
        // Kept in float as the game computes it: wave index 64 gives 13, not 12.
        const int level = static_cast<int>(static_cast<float>(wave + 1) / 10.0f * 2.0f);
        AddGroups(data->BuildEndlessWaveGroups(level, ENDLESS_WAVE_SECONDS));
        return ENDLESS_WAVE_SECONDS;
    }
    const std::vector<int>& times = DifficultySettings.LevelTime;
    if (wave >= 0 && static_cast<size_t>(wave) < times.size()) return times[static_cast<size_t>(wave)];
    engine::Log::Warning("{}: the difficulty \"{}\" gives no length for wave index {}; it lasts {} s", Name(),
                         DifficultySettings.DifficultyName, wave, ENDLESS_WAVE_SECONDS);
    return ENDLESS_WAVE_SECONDS;
}

// Multiplies the current cap, so the raises compound. With 20 content waves, index 20 gives r = 0,
// k = 10 and a factor of 1.35, turning a cap of 90 into 121; index 21 then gives 1.36 and 164.
// AllWaveData must not be empty because of the modulo, which the caller has checked.
void UIMatchInfor::RaiseEndlessCap(const GameData& data) {
    const int r = PlayerRunData::CurrentWave % static_cast<int>(data.AllWaveData.size());
    const int k = r > 9 ? r : r + 10;
    // In double and saturated: the cap grows every endless wave and passes the int range after about 50 of them.
    const double raised = (k * 0.01 + 1.25) * static_cast<double>(DifficultySettings.MaxEnemies);
    DifficultySettings.MaxEnemies = static_cast<int>(std::clamp(raised, 0.0, static_cast<double>(INT_MAX)));
}

void UIMatchInfor::AddEliteAndHordeGroups(const GameData& data, const PlayerRunData& local) {
    // The schedule is compared with the zero-based index, the horde limits with the one-based
    // number: index 9 is wave 10 and takes a horde group whose range is 10 to 20.
    const int waveNumber = PlayerRunData::CurrentWave + 1;
    for (const EliteWaveEntry& entry : local.EliteSchedule) {
        if (entry.Wave != PlayerRunData::CurrentWave) continue;
        if (entry.Kind == EliteWaveKind::ELITE) {
            AddEliteGroup(data, entry);
        } else if (entry.Kind == EliteWaveKind::HORDE) {
            for (const WaveGroupData& group : data.HordeGroups) {
                if (group.min_wave <= waveNumber && waveNumber <= group.max_wave) m_wave.GroupsData.push_back(group);
            }
        }
    }
}

void UIMatchInfor::AddEliteGroup(const GameData& data, const EliteWaveEntry& entry) {
    // The elites are appended to a clone, so the content's template does not collect them from
    // wave to wave.
    WaveGroupData group = data.EliteGroup.Clone();
    if (const RunItemSource* items = RunItemSource::Loaded()) {
        for (const std::shared_ptr<MonsterSettings>& elite : items->EliteMonsters()) {
            if (!elite || elite->Settings != entry.EliteStats) continue;
            WaveUnitData unit;
            unit.UnitType = UnitKind::BOSS;
            unit.UnitData = elite;
            group.wave_units_data.push_back(std::move(unit));
        }
    }
    // Reached with an empty group when the item source is not loaded or no listed elite matches
    // the entry.
    if (group.wave_units_data.empty()) {
        engine::Log::Warning("{}: the elite wave {} names an elite the item service does not list; no elite comes",
                             Name(), PlayerRunData::CurrentWave + 1);
        return;
    }
    m_wave.GroupsData.push_back(std::move(group));
}

int UIMatchInfor::GetCurrentTime() const {
    return m_waveDuration - GameTimeLeft;
}

// Taken by value: a caller that passes a content list hands over a copy, and only that copy is
// moved from.
void UIMatchInfor::AddGroups(std::vector<WaveGroupData> groups) {
    m_wave.GroupsData.insert(m_wave.GroupsData.end(), std::make_move_iterator(groups.begin()),
                             std::make_move_iterator(groups.end()));
}

void UIMatchInfor::CleaupRoom() {
    m_repeatingSchedules.clear();
}

// Divides by the last index, so the first wave is 0% and the last 100%. With 20 waves, index 5
// gives 5 / 19, shown as 26%.
std::string UIMatchInfor::GetMatchProcess() const {
    const int waves =
        AppState::Instance().IsLive() ? LIVE_WAVE_COUNT : static_cast<int>(DifficultySettings.LevelTime.size());
    // A run of one wave is over once that wave is.
    const double process = waves > 1 ? static_cast<double>(PlayerRunData::CurrentWave) / (waves - 1) : 1.0;
    return fmt::format("{}%", std::lround(process * 100.0));
}

void UIMatchInfor::OnUpdate() {
    if (GameManager::MatchState() != MatchState::Playing || GameTimeLeft <= 0) return;
    m_accumulator += engine::Time::deltaTime();
    if (m_accumulator >= 1.0f) {
        --GameTimeLeft;
        // The excess over the second is dropped, as the game does.
        m_accumulator = 0.0f;
        UpdateCountdownText();
        if (GameTimeLeft <= 0) {
            if (GameManager* match = GameManager::Instance()) match->GameRoundOver();
            // Leaves before the evaluation, so no group spawns at 0 seconds left.
            return;
        }
    }
    // Many frames share one second; without this test a group could be evaluated, and a late
    // schedule fired, on each of them.
    if (GameTimeLeft == m_lastEvaluatedTime) return;
    m_lastEvaluatedTime = GameTimeLeft;
    EvaluateGroups();
}

// Fires the waiting groups first, then the repeating schedules, and erases used entries only at
// the end, so the collected indices stay valid during both loops.
void UIMatchInfor::EvaluateGroups() {
    // Groups added while a group spawns wait for the next second.
    const size_t waiting = m_wave.GroupsData.size();
    std::vector<size_t> fired;
    for (size_t i = 0; i < waiting; ++i) {
        if (!IsDue(m_wave.GroupsData[i])) continue;
        // A copy, because spawning may append groups and reallocate the vector, which would leave
        // a reference dangling.
        const WaveGroupData group = m_wave.GroupsData[i];
        // Marked before the chance is drawn: a group gets one draw and is used up even when it
        // fails.
        fired.push_back(i);
        if (engine::Random::Value() <= group.spawn_chance) SpawnGroup(group);
        // Repeats come whatever the first draw gave.
        if (group.repeating >= 1) m_repeatingSchedules.push_back(RepeatingGroupSchedule::For(group, m_waveDuration));
    }
    std::vector<size_t> finished;
    // Schedules created just above are checked in this pass too. In a 60-second wave a group with
    // timing 10 and interval 5 first repeats at 45 left. The count starts from the group's timing
    // even if it fired early as a boss or neutral group.
    for (size_t i = 0; i < m_repeatingSchedules.size(); ++i) {
        if (m_repeatingSchedules[i].IsDue(GameTimeLeft) && FireRepeatingGroup(m_repeatingSchedules[i]))
            finished.push_back(i);
    }
    // From the back, so the remaining indices still fit: after erasing index 1 first, the group at
    // index 3 would sit at 2.
    for (auto it = fired.rbegin(); it != fired.rend(); ++it)
        m_wave.GroupsData.erase(m_wave.GroupsData.begin() + static_cast<std::ptrdiff_t>(*it));
    for (auto it = finished.rbegin(); it != finished.rend(); ++it)
        m_repeatingSchedules.erase(m_repeatingSchedules.begin() + static_cast<std::ptrdiff_t>(*it));
}

bool UIMatchInfor::IsDue(const WaveGroupData& group) const {
    // Comes first, so the difficulty limit holds for bosses and early neutral groups as well.
    if (m_difficulty < group.min_difficulty) return false;
    // In a 60-second wave a timing of 10 is due from 50 seconds left downwards.
    if (GameTimeLeft <= m_waveDuration - group.spawn_timing) return true;
    // Bosses come at the first evaluation.
    if (group.is_boss) return true;
    // The early window covers the first 5 seconds, down to 55 left in a wave of 60.
    const PlayerRunData* local = PlayerRunData::GetLocal();
    return group.is_neutral && local != nullptr && local->GetTotalStat("trees_start_wave") >= 1.0f &&
           GameTimeLeft >= m_waveDuration - EARLY_TREES_SECONDS;
}

// Repeats draw no spawn chance. The result is true after the last one, which tells the caller to
// drop the schedule.
bool UIMatchInfor::FireRepeatingGroup(RepeatingGroupSchedule& schedule) const {
    SpawnGroup(schedule.group);
    return schedule.Advance();
}

void UIMatchInfor::SpawnGroup(const WaveGroupData& group) const {
    EntitySpawnerManager* spawner = m_spawner.Get();
    if (spawner == nullptr) {
        engine::Log::Warning("{}: no spawner for the group \"{}\"", Name(), group.WaveUnitsContents);
        return;
    }
    spawner->OnGroupSpawnTimingReached(group);
}

void UIMatchInfor::UpdateCountdownText() {
    const std::string seconds = fmt::format("{}", GameTimeLeft);
    // Integer division: a wave of 45 seconds is past half from 22 left.
    const bool pastHalf = GameTimeLeft <= m_waveDuration / 2;
    const PlayerRunData* local = PlayerRunData::GetLocal();
    // The test is strict, so 6 is the first red second, and red takes precedence over the blue of
    // a pending conversion.
    if (GameTimeLeft < TICKING_SECONDS) {
        if (AudioManager* audio = AudioManager::Instance())
            audio->Play2D(TickSounds, 0.0f, TICK_PITCH_RANDOMNESS, true);
        Hud().ShowCountdown(fmt::format(fmt::runtime(RED_SECONDS), seconds));
    } else if (pastHalf && local != nullptr && HalfWaveConversions(*local)) {
        Hud().ShowCountdown(fmt::format(fmt::runtime(BLUE_SECONDS), seconds));
    } else {
        Hud().ShowCountdown(seconds);
    }
    if (pastHalf && !m_halfWaveDone) ConvertHalfWaveStats();
}

void UIMatchInfor::ConvertHalfWaveStats() {
    // Set before the early returns, so a wave makes a single attempt even when participants or the
    // service are missing.
    m_halfWaveDone = true;
    const PlayerManager* participants = PlayerManager::ins.Get();
    if (participants == nullptr) return;
    MainService* service = MainService::Instance();
    // Covers each listed participant, whereas the blue countdown depends on the local one alone.
    for (const std::shared_ptr<PlayerEntry>& entry : participants->players) {
        PlayerRunData* runData = entry ? entry->RunData.get() : nullptr;
        std::shared_ptr<EffectList> conversions = runData ? HalfWaveConversions(*runData) : nullptr;
        if (conversions == nullptr) continue;
        if (service == nullptr) {
            engine::Log::Warning("{}: no run service for the half-wave conversions of wave {}", Name(),
                                 PlayerRunData::CurrentWave + 1);
            return;
        }
        // Temporary: the temporary stats are cleared at the wave's timeout, so these gains last the wave only.
        service->ConvertStats(*runData, *conversions, false);
    }
}

void UIMatchInfor::UpdateLiveLevelSlider() const {
    if (!AppState::Instance().IsLive()) {
        Hud().HideLiveLevels();
        return;
    }
    const int wave = PlayerRunData::CurrentWave;
    // Three live waves give three slider positions: the start, the middle and the end.
    Hud().ShowLiveLevels(wave <= 0 ? 0.0f : (wave == 1 ? 0.5f : 1.0f), wave);
}

void UIMatchInfor::LevelOver() {
    UpdateLiveLevelSlider();
    Hud().TypeBanner(GameUIText::GetWaveCompletedText(), BANNER_TYPING_SECONDS);
    StartFinishWaveBanner(WAVE_BANNER_SECONDS);
}

void UIMatchInfor::GameFinish(bool win) {
    UpdateLiveLevelSlider();
    if (win) {
        Hud().TypeBanner(GameUIText::GetRunWonText(), BANNER_TYPING_SECONDS);
        // The tint waits 1.5 seconds and fades for 0.5, so it is complete before the 3-second
        // banner ends.
        Hud().FadeTint(RUN_END_TINT, TINT_FADE_SECONDS, WON_TINT_DELAY);
        StartFinishWaveBanner(WON_BANNER_SECONDS);
    } else {
        Hud().TypeBanner(GameUIText::GetRunLostText(), BANNER_TYPING_SECONDS);
        Hud().FadeTint(RUN_END_TINT, TINT_FADE_SECONDS, 0.0f);
        StartFinishWaveBanner(LOST_BANNER_SECONDS);
    }
}

void UIMatchInfor::StartFinishWaveBanner(float delay) {
    // One closing banner at a time: a run that ends during the wave's banner raises the wave-over event once.
    StopRoutine(BANNER_ROUTINE);
    StartRoutine(BANNER_ROUTINE, FinishWaveBanner(delay));
}

engine::Routine UIMatchInfor::FinishWaveBanner(float delay) {
    co_await engine::WaitForSeconds{delay};
    Hud().HideLiveLevels();
    // Read after the wait, so the state at that moment decides, not the method that started the
    // banner. Shopping clears the banner and countdown for a lighter tint; any other state shows
    // the finish page.
    if (GameManager::MatchState() == MatchState::Shoping) {
        Hud().TypeBanner("", 0.0f);
        Hud().ShowCountdown("");
        Hud().FadeTint(SHOP_TINT, TINT_FADE_SECONDS, 0.0f);
    } else {
        Hud().ShowFinishPage();
    }
    // Raised in both cases, after the HUD has changed.
    GameEvents::RaiseWaveOver();
}
