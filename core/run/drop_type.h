#pragma once

#include <cstdint>

/// What a kill drops; shop draws pass `None`.
enum class DropType : int32_t { None = -1, Gold = 0, Food = 1, Box = 2, LegendaryBox = 3 };
