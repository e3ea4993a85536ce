#pragma once

/// The arena's physics layers and who meets whom. Units carry their body and hurt box on their own layer; what
/// hits sits on a projectile layer, what only looks (weapon ranges, pickup and burning areas) on an area layer.
class GameLayers final {
public:
    static constexpr const char* PLAYER = "Player";
    static constexpr const char* AI_PLAYER = "AIPlayer";
    static constexpr const char* ENEMY = "Enemy";
    static constexpr const char* PLAYER_PROJECTILES = "Player_Projectiles";
    static constexpr const char* ENEMY_PROJECTILES = "Enemy_Projectiles";
    /// Bot shots while player-versus-player is on: they reach players too.
    static constexpr const char* NEUTRAL_PROJECTILES = "Neutral_Projectiles";
    static constexpr const char* PLAYER_WEAPON = "Player_Weapon";
    static constexpr const char* NEUTRAL_WEAPON = "Neutral_Weapon";
    static constexpr const char* PICKUP = "Pickup";
    static constexpr const char* PICKUP_AREA = "Pickup_Area";
    static constexpr const char* BURNING_AREA = "Burning_Area";
    /// Birth markers: the units standing on one block it.
    static constexpr const char* BIRTH = "Birth";

    /// Names the layers in the current physics world and sets the collision matrix between them.
    static void Setup();
    /// The layer of that name; 0 (logged) before `Setup`.
    static int Layer(const char* name);
};
