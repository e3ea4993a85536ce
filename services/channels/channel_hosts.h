#pragma once

namespace engine {
class Scene;
}  // namespace engine

/// Creates the login host of the channel the settings name (`ChannelSettings::Host`); with "none" nothing.
class ChannelHosts final {
public:
    /// The Oppo or Xiaomi host, for the whole process: on a root object of `scene` named after its class, which
    /// keeps itself across scene loads. Called by the start-up scene's builder.
    static void CreateKept(engine::Scene& scene);
    /// The Hykb host, which belongs to the menu: on a root object of `scene` named after its class.
    static void CreateMenuHost(engine::Scene& scene);
};
