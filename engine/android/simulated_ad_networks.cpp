/*
 * Keeps one table of descriptor rows and turns each row into a simulated network registered under
 * its Java class name. That name is the key throughout: `Install` registers by it, and `FindRow`
 * and `Of` look up by it.
 */
#include "engine/android/simulated_ad_networks.h"

#include <algorithm>

#include "engine/android/android_side.h"
#include "engine/android/simulated_ad_network.h"
#include "engine/android/simulated_ad_rows.h"

namespace engine::android {

const std::vector<AdNetworkRow>& SimulatedAdNetworks::Rows() {
    static const std::vector<AdNetworkRow> ROWS{
        SimulatedAdRows::Csj(),  SimulatedAdRows::Google(), SimulatedAdRows::Gdt(),
        SimulatedAdRows::Ks(),   SimulatedAdRows::MetaAd(), SimulatedAdRows::AdUnion(),
        SimulatedAdRows::Oppo(), SimulatedAdRows::Xiaomi(), SimulatedAdRows::Pv()};
    return ROWS;
}

const AdNetworkRow* SimulatedAdNetworks::FindRow(std::string_view javaClass) {
    const std::vector<AdNetworkRow>& rows = Rows();
    auto it =
        std::find_if(rows.begin(), rows.end(), [&](const AdNetworkRow& row) { return row.javaClass == javaClass; });
    // Points into the static table, which is never changed after it is built, so the pointer does
    // not go stale.
    return it == rows.end() ? nullptr : &*it;
}

void SimulatedAdNetworks::Install(AndroidSide& side, const Options& options) {
    for (const AdNetworkRow& row : Rows()) {
        side.Register(row.javaClass,
                      std::make_shared<SimulatedAdNetwork>(row, AdScript::For(options.outcome), options.showPanel));
    }
}

SimulatedAdNetwork* SimulatedAdNetworks::Of(AndroidSide& side, std::string_view javaClass) {
    // Another kind of simulation registered under this name gives null too.
    return dynamic_cast<SimulatedAdNetwork*>(side.Find(javaClass));
}

}  // namespace engine::android
