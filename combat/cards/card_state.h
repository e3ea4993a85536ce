#pragma once

#include <cstdint>

/// Where a card's effects stand: `Equip` once applied, `Discard` once removed; `Show` before either.
enum class CardState : int32_t { Show = 0, Equip = 1, Discard = 2 };
