// Writes the nickname table and the English name table as the C++ source of `RandomNames`' arrays, from the
// hand-written word pools of this folder. The same seed always writes the same bytes; the checked-in table is
// the output for the default seed. Exits with 0 when the table was written, 1 on a pool or write failure, 2 on
// bad arguments.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "tools/name_generator/name_table.h"
#include "tools/name_generator/table_source_writer.h"

namespace {

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream << text;
    if (!stream) throw std::runtime_error(fmt::format("cannot write {}", path));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the game's nickname tables as C++ source."};
    std::string out =
        (std::filesystem::path(MARROWVALE_DATA_DIR).parent_path() / "lobby" / "random_name_table.cpp").string();
    uint32_t seed = NameTable::DEFAULT_SEED;
    app.add_option("out-file", out, "the source file to write, or - for standard output")->capture_default_str();
    app.add_option("--seed", seed, "the seed of the draws")->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }

    try {
        const std::string text = TableSourceWriter::Write(NameTable::Build(seed), seed);
        if (out == "-") {
            fmt::print("{}", text);
        } else {
            WriteFile(out, text);
            fmt::print("wrote the name tables to {}\n", out);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
