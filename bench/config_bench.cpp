#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "core/framework/client_config_document.h"
#include "core/framework/client_static_config.h"

namespace {

/// A configuration of `names` extra names of objects, the shape a hostile host floods the ad table with, and one
/// field; the largest that passes the size bound has about 17,000 of them.
std::string Flood(int names) {
    std::string text = "{";
    for (int i = 0; i < names; ++i)
        text += "\"Junk" + std::to_string(i) + "\":{},";
    return text + "\"RebirthCount\": 5}";
}

// Start-up's reading: the one parse, then the configuration fields.
void BM_ReadConfiguration(benchmark::State& state) {
    const std::string text = Flood(static_cast<int>(state.range(0)));
    if (!ClientConfigDocument::Parse(text)) {
        state.SkipWithError("the flood is past the size bound");
        return;
    }
    for (auto _ : state) {
        std::optional<ClientConfigDocument> document = ClientConfigDocument::Parse(text);
        benchmark::DoNotOptimize(ClientStaticConfig::FromDocument(*document).RebirthCount);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadConfiguration)->Arg(100)->Arg(15000)->Unit(benchmark::kMillisecond);

}  // namespace
