/*
 * Builds the launch settings, whose URLs are file addresses under the resources root, and hands
 * out one shared object. It is filled on first use, so the resources root should be set before
 * then.
 */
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

StartupSettings LaunchSettings() {
    StartupSettings settings;
    settings.UseBundledDefaults();
    return settings;
}

}  // namespace

StartupSettings& StartupSettings::Instance() {
    static StartupSettings settings = LaunchSettings();
    return settings;
}

void StartupSettings::Reset() {
    // Assigns into the shared object, so references already held stay valid and see the launch
    // values.
    Instance() = LaunchSettings();
}

void StartupSettings::UseBundledDefaults() {
    ConfigBaseUrl = BundledUrl("config/");
    AgreementUrl = BundledUrl("config/UserAgreement.html");
}

void StartupSettings::OpenAgreementPage() const {
    if (!engine::OpenURL(AgreementUrl)) engine::Log::Error("cannot open the user agreement page {}", AgreementUrl);
}
