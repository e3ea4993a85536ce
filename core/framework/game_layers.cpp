/*
 * Builds the arena's collision matrix from two tables, one of layers and one of the pairs that may
 * meet. Setup names the layers, switches every pair of them off, then switches the listed pairs
 * back on. Layer finds a number by name, so it depends on the naming step having run.
 */
#include "core/framework/game_layers.h"

#include <array>
#include <utility>

#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"

namespace {

constexpr int FIRST_LAYER = 8;

// Position decides the number: PLAYER at index 0 becomes layer 8 and BIRTH at index 11 becomes
// layer 19. Reordering the entries renumbers the layers.
constexpr std::array<const char*, 12> LAYERS{
    GameLayers::PLAYER,
    GameLayers::AI_PLAYER,
    GameLayers::ENEMY,
    GameLayers::PLAYER_PROJECTILES,
    GameLayers::ENEMY_PROJECTILES,
    GameLayers::NEUTRAL_PROJECTILES,
    GameLayers::PLAYER_WEAPON,
    GameLayers::NEUTRAL_WEAPON,
    GameLayers::PICKUP,
    GameLayers::PICKUP_AREA,
    GameLayers::BURNING_AREA,
    GameLayers::BIRTH,
};

// Every other pair of game layers never meets.
constexpr std::array<std::pair<const char*, const char*>, 18> MEETING{{
    {GameLayers::PLAYER, GameLayers::ENEMY_PROJECTILES},
    {GameLayers::PLAYER, GameLayers::NEUTRAL_PROJECTILES},
    {GameLayers::PLAYER, GameLayers::NEUTRAL_WEAPON},
    {GameLayers::PLAYER, GameLayers::BURNING_AREA},
    {GameLayers::AI_PLAYER, GameLayers::ENEMY_PROJECTILES},
    {GameLayers::AI_PLAYER, GameLayers::NEUTRAL_PROJECTILES},
    {GameLayers::AI_PLAYER, GameLayers::NEUTRAL_WEAPON},
    {GameLayers::AI_PLAYER, GameLayers::BURNING_AREA},
    {GameLayers::ENEMY, GameLayers::ENEMY},
    {GameLayers::ENEMY, GameLayers::PLAYER_PROJECTILES},
    {GameLayers::ENEMY, GameLayers::NEUTRAL_PROJECTILES},
    {GameLayers::ENEMY, GameLayers::PLAYER_WEAPON},
    {GameLayers::ENEMY, GameLayers::NEUTRAL_WEAPON},
    {GameLayers::ENEMY, GameLayers::BURNING_AREA},
    {GameLayers::PICKUP, GameLayers::PICKUP_AREA},
    {GameLayers::BIRTH, GameLayers::PLAYER},
    {GameLayers::BIRTH, GameLayers::AI_PLAYER},
    {GameLayers::BIRTH, GameLayers::ENEMY},
}};

}  // namespace

void GameLayers::Setup() {
    for (size_t i = 0; i < LAYERS.size(); ++i)
        engine::LayerMask::SetLayerName(FIRST_LAYER + static_cast<int>(i), LAYERS[i]);
    for (size_t a = 0; a < LAYERS.size(); ++a) {
        // Starting at a covers each unordered pair once and includes a layer against itself; ENEMY
        // with ENEMY is restored from MEETING.
        for (size_t b = a; b < LAYERS.size(); ++b) {
            engine::Physics2D::IgnoreLayerCollision(FIRST_LAYER + static_cast<int>(a),
                                                    FIRST_LAYER + static_cast<int>(b));
        }
    }
    // Has to follow both loops: the names must exist for Layer to resolve them, and the blanket
    // ignore would undo these pairs.
    for (const auto& [a, b] : MEETING)
        engine::Physics2D::IgnoreLayerCollision(Layer(a), Layer(b), false);
}

int GameLayers::Layer(const char* name) {
    int layer = engine::LayerMask::NameToLayer(name);
    // An unknown name gives a negative number; 0 lies outside the range 8 to 19 that Setup fills.
    return layer >= 0 ? layer : 0;
}
