/*
 * Turns a NameTable into C++ source text: Write fills a fixed frame with two array definitions
 * from ArrayDefinition, which passes each entry through Quoted.
 */
#include "tools/name_generator/table_source_writer.h"

#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "tools/name_generator/name_table.h"

namespace {

// Escapes quotes and backslashes and copies other bytes unchanged, so UTF-8 stays readable in the
// output.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// The size is a constant's name, not the entry count: surplus entries stop the generated source
// from compiling, while too few leave empty views at the array's end.
std::string ArrayDefinition(std::string_view name, std::string_view count, const std::vector<std::string>& entries) {
    std::string text =
        fmt::format("constinit const std::array<std::string_view, RandomNames::{}> RandomNames::{}{{\n", count, name);
    for (const std::string& entry : entries)
        text += "    " + Quoted(entry) + ",\n";
    return text + "};\n";
}

}  // namespace

std::string TableSourceWriter::Write(const NameTable& table, uint32_t seed) {
    return fmt::format(
        "// Written by tools/name_generator with seed {}: change the word pools there and rerun it, never edit this\n"
        "// file by hand (a test regenerates it and compares).\n"
        "\n"
        "#include \"lobby/random_names.h\"\n"
        "\n"
        "// clang-format off\n"
        "{}\n{}"
        "// clang-format on\n",
        seed, ArrayDefinition("RandomNameArray", "NAME_COUNT", table.nicknames),
        ArrayDefinition("RandomNameArray_En", "ENGLISH_NAME_COUNT", table.englishNames));
}
