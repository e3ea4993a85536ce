#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/port.h"
#include "core/run/match_info_port.h"
#include "core/run/ui_match_infor.h"
#include "tests/core/run/spawner_fixture.h"

namespace test {

/// A HUD that keeps every call of the wave timer.
class RecordingHud final : public engine::Component, public MatchInfoPort {
public:
    struct Tint {
        float alpha = 0.0f;
        float seconds = 0.0f;
        float delay = 0.0f;
    };
    struct LiveLevels {
        float value = 0.0f;
        int currentWave = 0;
    };

    void Awake() override { Port<MatchInfoPort>::Attach(*this); }
    void OnDestroy() override { Port<MatchInfoPort>::Detach(*this); }

    void ShowCountdown(std::string_view text) override { countdowns.emplace_back(text); }
    void ShowWaveNumber(std::string_view text) override { waveNumbers.emplace_back(text); }
    void TypeBanner(std::string_view text, float seconds) override {
        banners.emplace_back(text);
        typingSeconds.push_back(seconds);
    }
    void FadeTint(float alpha, float seconds, float delay) override { tints.push_back({alpha, seconds, delay}); }
    void ShowLiveLevels(float value, int currentWave) override { liveLevels.push_back({value, currentWave}); }
    void HideLiveLevels() override { ++liveLevelsHidden; }
    void ShowFinishPage() override { ++finishPages; }

    void Clear() {
        countdowns.clear();
        waveNumbers.clear();
        banners.clear();
        typingSeconds.clear();
        tints.clear();
        liveLevels.clear();
        liveLevelsHidden = 0;
        finishPages = 0;
    }

    std::vector<std::string> countdowns;
    std::vector<std::string> waveNumbers;
    std::vector<std::string> banners;
    std::vector<float> typingSeconds;
    std::vector<Tint> tints;
    std::vector<LiveLevels> liveLevels;
    int liveLevelsHidden = 0;
    int finishPages = 0;
};

/// The spawner's match (see `SpawnerTest`) with a recording HUD. The spawner serves no request, so its queue tells
/// which group fired at which second.
class UIMatchInforTest : public SpawnerTest {
protected:
    // Four frames a second: the wave clock turns exactly every fourth frame.
    static constexpr float QUARTER = 0.25f;

    UIMatchInforTest() {
        spawner->SetEnabled(false);
        hud = &Create("HUD").AddComponent<RecordingHud>();
    }

    /// A group that fires once at `timing`, told apart by its stats.
    WaveGroupData Timed(int timing) {
        stats.push_back(Stats());
        WaveGroupData group = Group(stats.back());
        group.spawn_timing = timing;
        group.repeating = 0;
        return group;
    }

    /// Runs `seconds` of the wave and gives, per unit stats, the seconds left at each spawn request.
    std::map<const UnitStats*, std::vector<int>> Run(int seconds) {
        std::map<const UnitStats*, std::vector<int>> fired;
        for (int frame = 0; frame < seconds * 4; ++frame) {
            const size_t before = spawner->RequestQueue.size();
            Step(1, QUARTER);
            for (size_t i = before; i < spawner->RequestQueue.size(); ++i)
                fired[spawner->RequestQueue[i].GetData<UnitStats>().get()].push_back(UIMatchInfor::GameTimeLeft);
        }
        return fired;
    }

    /// A wave of `seconds` for the run's only wave table entry.
    void UseWaveLength(int seconds) {
        GameDifficultySettings settings;
        settings.LevelTime = {seconds};
        settings.MaxEnemies = 100;
        timer->InitData(settings, 0);
    }

    std::vector<std::shared_ptr<UnitStats>> stats;
    RecordingHud* hud = nullptr;
};

}  // namespace test
