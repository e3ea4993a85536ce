#pragma once

#include <memory>
#include <variant>

#include "core/run/unit_kind.h"
#include "engine/core/log.h"
#include "engine/core/vector2.h"

class StructureEffect;
struct UnitStats;

/// One entity the spawner is to place: its kind, where its birth marker stands, and the content record that
/// describes it (the unit's stats, or the structure's effect). Dropped once the entity is placed.
struct SpawnRequest {
    /// Shared with the content: the spawned entity keeps referring to the same record.
    using Payload = std::variant<std::monostate, std::shared_ptr<UnitStats>, std::shared_ptr<StructureEffect>>;

    SpawnRequest() = default;
    SpawnRequest(UnitKind kind, engine::Vector2 position) : Kind(kind), Position(position) {}

    void SetData(Payload data) { Data = std::move(data); }
    /// The record as a `T`; none when there is none, and none (logged) when it is a record of another type.
    template <class T>
    std::shared_ptr<T> GetData() const;

    UnitKind Kind = UnitKind::PLAYER;
    engine::Vector2 Position;
    Payload Data;
};

template <class T>
std::shared_ptr<T> SpawnRequest::GetData() const {
    if (std::holds_alternative<std::monostate>(Data)) return nullptr;
    if (const auto* data = std::get_if<std::shared_ptr<T>>(&Data)) return *data;
    engine::Log::Error(
        "SpawnRequest: the request of kind {} at ({}, {}) carries another type of record than the one asked for",
        static_cast<int>(Kind), Position.x, Position.y);
    return nullptr;
}
