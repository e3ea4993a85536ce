#pragma once

#include <string>

/// Where start-up reaches out to: the host of the remote configuration and the user agreement page.
/// Defaults point into the bundled data, so the game starts offline; the command line may change them.
class StartupSettings final {
public:
    static StartupSettings& Instance();
    /// Back to the launch values: the bundled URLs under the current resources root, the menu after start-up.
    static void Reset();

    /// The configuration host; the configuration document's path is appended to it.
    std::string ConfigBaseUrl;
    std::string AgreementUrl;

    /// The scene start-up goes on to once the configuration is read.
    std::string SceneAfterStartup = "Menu";

    /// Points both URLs at the bundled copies under the resources root.
    void UseBundledDefaults();
    /// Opens the user agreement page in the system browser; logs when it cannot.
    void OpenAgreementPage() const;
};
