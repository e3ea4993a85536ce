#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine::android {

// Every member has an initialiser, so a row names only what its network has (designated initialisers).

/// Where one manager of a format hears back: its scene object's name and its callback method names. An empty
/// name means the network has no such callback. Every callback carries an empty text but the load failure,
/// which carries the error text.
struct AdTarget {
    std::string object{};
    /// A load whose placement id contains this tag is this target's; empty on the format's default target.
    std::string placementTag{};
    std::string loadOk{};
    std::string loadFail{};
    std::string show{};
    std::string showFail{};
    std::string click{};
    std::string complete{};
    std::string skip{};
    std::string close{};
};

/// How a format turns loads into shows.
enum class AdShape {
    /// A load caches an ad (load-ok or load-fail later), "has" answers whether one is cached, and a show plays
    /// the most recently cached one and uses it up.
    CACHE_THEN_SHOW,
    /// The load call itself loads and, once loaded, shows.
    LOAD_IS_SHOW,
};

/// One ad format of a network's bridge class: its static methods (empty when the class lacks one) and targets.
struct AdFormatRow {
    /// The format's name in scripts and on the panel ("reward", "full-screen", …).
    std::string format{};
    std::string load{};
    std::string has{};
    std::string show{};
    std::string close{};
    /// Which argument of the load call is the placement id.
    size_t placementArgument = 0;
    /// Whether show answers a bool (true when it shows) or nothing.
    bool showAnswersBool = true;
    AdShape shape = AdShape::CACHE_THEN_SHOW;
    /// The managers this format serves; the first is the default one (see `AdTarget::placementTag`).
    std::vector<AdTarget> targets{};
};

/// One Java bridge class of an ad network. Its bind and debug methods take any arguments, but bind needs an
/// activity among them; loads and shows before a bind fail.
struct AdNetworkRow {
    std::string javaClass{};
    std::string bind{};
    std::string debug{};
    std::vector<AdFormatRow> formats{};
};

}  // namespace engine::android
