#include "core/framework/client_static_config.h"

namespace {
ClientStaticConfig& Kept() {
    static ClientStaticConfig config;
    return config;
}
}  // namespace

ClientStaticConfig& ClientStaticConfig::Instance() {
    return Kept();
}

void ClientStaticConfig::SetInstance(ClientStaticConfig config) {
    Kept() = std::move(config);
}
