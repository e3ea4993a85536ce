#pragma once

#include <cstdint>

/// Where a charge aims: at the target, or at a random point around it.
enum class ChargeTargetMode : int32_t { PLAYER = 0, RAND_POINT_AROUND_PLAYER = 1 };
