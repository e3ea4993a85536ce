#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/behaviour_base.h"
#include "core/run/drop_type.h"
#include "core/run/ui_joystick.h"
#include "core/run/unit_kind.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vector2.h"

namespace engine {
class Collider2D;
class Scene;
class Sprite;
class Transform;
}  // namespace engine

class ConvertStatEffect;
class Effect;
class Entity;
class EntitySpawnerManager;
class FirstPlayerController;
class OnTriggerEvent;
class PickupBase;
class PlayerController;
class PlayerRunData;
class ProjectileEffect;
class RangedWeaponStats;
class Unit;

/// The run service: wave entry and end, kills, loot and pickups, the level-up and box queues and the rebirth offer.
/// It decides what every death yields, creates and pools the pickups, ticks them each frame and turns collected
/// ones into materials, experience, boxes and consumable effects; it keeps the players' stats in step with stat
/// changes. It holds the two on-screen sticks the player and its weapons read.
class MainService final : public BehaviourBase {
public:
    /// Beyond this many material pickups on the ground a drop grows a random one instead.
    static constexpr int MAX_MATERIALS_ON_GROUND = 50;

    /// The scene's service, looked up by type on first use and again once the kept one is gone.
    static MainService* Instance();

    /// Listens to the spawner's new entities, the local player's death, the run events and the move area.
    void Start() override;
    void OnDestroy() override;
    /// Ticks the consumables, then the materials, while cache scenes exist (in every match state); then the Live
    /// timers while playing.
    void OnUpdate() override;

    /// Prepares the wave: its cache scenes for pickups, its flags, the per-wave stats, the map and the start-of-wave
    /// materials; the stacking temporary stats come 5 s later.
    void OnWaveEnter();
    /// The wave's clock ran out: end-of-wave stats, conversions and harvesting, then the wave ends.
    void OnWaveTimerTimeout();
    /// Ends the wave: a lost run finishes as a loss, a won or survived one as a win; then the arena is cleaned up,
    /// the materials on the ground fly to the bank and the consumables to the player.
    void EndWave(bool won, bool lost, bool survived);
    /// The last regular wave (not in an endless run); in Live mode the wave index 2.
    bool IsLastWave() const;
    /// Turns `PctConverted` % of each conversion's source into its target, `ToValue` per `value` units; temporary
    /// changes go to the run data's `TempStats`. An entry with nothing to convert is skipped.
    void ConvertStats(PlayerRunData& runData, const std::vector<std::shared_ptr<Effect>>& conversions, bool permanent);
    /// The local player's stats, its weapons and the live structures follow the local run data.
    void ReloadStats();
    /// A stat of `runData` changed: the local player reloads, a bot re-stats itself and its weapons.
    void OnStatChanged(PlayerRunData& runData, const std::string& key, int value);
    /// Stats linked to materials are reloaded once per 30 materials held.
    void OnMaterialsCountChanged(int count);
    /// `cooldown` shortened by the effects' scaling terms for the local run data, never below 2.
    float ApplyCooldownReduction(float cooldown, const std::vector<std::shared_ptr<Effect>>& effects) const;
    /// The run ends as a win 0.1 s from now; only the first call of a wave does anything.
    void StartFinishAfterBoss();
    /// The cache scenes are going: what still flies home is banked, boxes still lying are queued, then the pickup
    /// pools and lists are emptied.
    void ClearCache();
    void OnMoveZoneEnter(engine::Collider2D& other);
    void OnMoveZoneExit(engine::Collider2D& other);

    /// A level was gained: a sound, one more queued level-up, one more maximum health.
    void OnLevelUp();
    /// After a wave that did not end the run: the level-up page serves the queues, then the shop opens.
    void OpenLevelUpPage();
    /// The local player would die with revives left: the game stands still and the offer opens; `die` finishes
    /// the death. When the offer cannot open, the death goes on at once.
    void ShowPlayerRebirthPage(std::function<void()> die);
    /// The local player's death decides the run: lost in a regular wave, survived in an endless one.
    void OnPlayerDead(Unit& dead, Unit* killer);

    /// Subscribes the death handlers of a newly created enemy, boss or neutral, once for its pooled life.
    void OnEntitySpawned(Entity& entity, UnitKind kind);
    /// Enemies, bosses and, in Live mode, bots. `killer` none for deaths nobody dealt.
    void OnEnemyDead(Unit& dead, Unit* killer);
    void OnNeutralDead(Unit& dead, Unit* killer);
    /// Live mode: every bot's death goes through `OnEnemyDead`. Called once the bots exist.
    void AddAIPlayerDead();
    /// Live mode only: no bot is alive (true without bots); false in the other modes.
    bool AreAllAIPlayersDead() const;
    /// Consumables and materials for a death, unless the unit may not drop or a bot killed it in Live mode.
    void SpawnLoot(Unit& dead, UnitKind kind, Unit* killer);
    void SpawnGold(Unit& dead, UnitKind kind);
    void SpawnConsumables(Unit& dead);
    /// A food pickup at `position`; the garden grows them.
    void OnStructureWantedToSpawnFruit(engine::Vector2 position);

    /// `OnPickup` handlers of the two families.
    void OnGoldPickedUp(PickupBase& pickup);
    void OnConsumablePickedUp(PickupBase& pickup);

    /// The local player; null while the match has none.
    FirstPlayerController* Player() const;
    /// The worth of every material drop this run, merged drops included (banked materials paid out on new
    /// pickups were counted when they first dropped).
    int MaterialsDropped() const { return m_materialsDropped; }
    /// Materials the local player collected from pickups this run, doublings included.
    int MaterialsCollected() const { return m_materialsCollected; }

    // Set in the scene.
    engine::Ref<EntitySpawnerManager> SpawnerManager;
    std::string LevelupClip;
    std::vector<std::string> RunWonSounds;
    std::vector<std::string> RunLostSounds;
    std::vector<std::string> EndWaveSounds;
    /// Trigger relay of the move area; none leaves every player inside it.
    engine::Ref<::OnTriggerEvent> OnTriggerEvent;
    std::vector<std::shared_ptr<const engine::Sprite>> GoldSprites;
    std::shared_ptr<const engine::Sprite> ConsumableSprite;
    engine::Ref<PlayerUIInput::UIJoystick> UIMoveJoystick;
    engine::Ref<PlayerUIInput::UIJoystick> UIRotationJoystick;

    /// Boxes collected and not yet opened, and levels reached and not yet spent, for the level-up page.
    std::deque<DropType> ConsumablesToProcess;
    std::deque<int> UpgradesToProcess;
    /// Pickups lying on the ground: materials, and food and boxes.
    std::vector<engine::Ref<PickupBase>> ActiveMaterials;
    std::vector<engine::Ref<PickupBase>> ActiveConsumables;
    /// Idle pickups of each family.
    std::deque<engine::Ref<PickupBase>> MaterialPool;
    std::deque<engine::Ref<PickupBase>> ConsumablePool;
    engine::Ref<engine::Scene> ItemsScene;
    engine::Ref<engine::Scene> ConsumablesScene;
    /// On-death projectile stats by effect, computed on first use.
    std::map<std::shared_ptr<const ProjectileEffect>, std::shared_ptr<RangedWeaponStats>> DeathProjectileStats;
    bool WaveEnding = false;
    bool IsHordeWave = false;
    /// Bosses killed this wave while "double_boss" is on.
    int BossKills = 0;
    bool RunLost = false;
    bool RunSurvived = false;
    /// Some stat link follows the materials held (set at a wave entry, kept for the scene).
    bool MaterialsLinked = false;
    /// Materials / 30 at the last reload.
    int MaterialsBucket = 0;
    /// Live mode: seconds toward the next harvest, and seconds the safe circle has been shrinking.
    float LiveHarvestTimer = 0.0f;
    float LiveCircleTimer = 0.0f;

private:
    engine::Routine GameFinishDelayRoutine();
    engine::Routine TempStatsStackingRoutine();
    engine::Routine HarvestingRoutine();
    /// The local player's harvest at the wave's end; nothing unless it is above 0.
    void ApplyHarvesting();
    void UpdateLiveMode();
    /// The ground's materials fly to the bank, its consumables to the player (or away in Live mode).
    void SendPickupsHome();
    /// The loot lists' pickups still lying or flying home, handed to their pickup handlers as if they arrived.
    void CollectWhatIsLeft();
    void SubscribeRunEvents();
    void UnsubscribeRunEvents();
    /// A boss died: the last regular wave's ends the run, or in an endless run releases more enemies.
    void ApplyBossRule();
    void ReleaseEndlessGroups();
    /// Hits a random enemy for a share of luck with the chance of the (chance %, luck %) pair under `key`.
    void RollLuckDamage(std::string_view key);
    void FireDeathProjectiles(Unit& dead);
    const RangedWeaponStats* DeathProjectileStatsFor(const std::shared_ptr<const ProjectileEffect>& effect);
    /// Gives a drop's materials to a random pickup already on the ground, which grows.
    void MergeIntoGroundPickup(int coins);
    /// A pickup of the family from its pool, or a new one in its cache scene with the family's handlers; null
    /// (logged) without the template.
    PickupBase* TakePickup(bool material);
    /// Places a food or box pickup at `position`, scattering up to [minScatter, maxScatter) away.
    void PlaceConsumable(PickupBase& pickup, DropType kind, std::shared_ptr<const engine::Sprite> sprite,
                         engine::Vector2 position, int minScatter, int maxScatter);
    /// Adds the stats "consumable_stats_while_max" gives at full health; exhausted capped entries add nothing.
    void ApplyStatsWhileMax(PlayerRunData& local);
    static void RecomputeAllLinkedStats();

    static inline engine::Ref<MainService> s_instance;
    std::vector<engine::Ref<PlayerController>> m_PlayerInZone;
    bool m_finishStarted = false;
    int m_materialsDropped = 0;
    int m_materialsCollected = 0;
};
