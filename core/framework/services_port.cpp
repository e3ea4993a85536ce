#include "core/framework/services_port.h"

namespace {

std::unique_ptr<ServicesPort>& Installed() {
    static std::unique_ptr<ServicesPort> services = std::make_unique<ServicesPort>();
    return services;
}

}  // namespace

ServicesPort& ServicesPort::Get() {
    return *Installed();
}

void ServicesPort::Install(std::unique_ptr<ServicesPort> services) {
    Installed() = services ? std::move(services) : std::make_unique<ServicesPort>();
}
