#pragma once

#include <cstdint>
#include <string>

struct NameTable;

/// Writes the name tables as the C++ source that defines `RandomNames`' arrays, one entry a line.
class TableSourceWriter final {
public:
    static std::string Write(const NameTable& table, uint32_t seed);
};
