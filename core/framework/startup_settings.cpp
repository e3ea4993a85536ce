#include "core/framework/startup_settings.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/io/open_url.h"
#include "engine/io/resources.h"

namespace {

std::string BundledUrl(const std::string& relative) {
    std::error_code error;
    std::filesystem::path root = std::filesystem::absolute(engine::Resources::Root(), error);
    return "file://" + (root / relative).generic_string();
}

}  // namespace

StartupSettings& StartupSettings::Instance() {
    static StartupSettings settings = [] {
        StartupSettings defaults;
        defaults.UseBundledDefaults();
        return defaults;
    }();
    return settings;
}

void StartupSettings::UseBundledDefaults() {
    ConfigBaseUrl = BundledUrl("config/");
    AgreementUrl = BundledUrl("config/UserAgreement.html");
}

void StartupSettings::OpenAgreementPage() const {
    if (!engine::OpenURL(AgreementUrl)) engine::Log::Error("cannot open the user agreement page {}", AgreementUrl);
}
