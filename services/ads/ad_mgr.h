#pragma once

#include <string>

#include "core/framework/singleton_component.h"

class ClientConfigDocument;

/// The ad facade: reads the ad network table out of the remote configuration and keeps the networks it names.
class ADMgr final : public SingletonComponent<ADMgr> {
public:
    /// Once per process: reads the network table out of the configuration text. An empty text is ignored and
    /// leaves the networks uninitialised.
    void InitSDK(const std::string& config);
    /// The same for the document that start-up has parsed already.
    void InitSDK(const ClientConfigDocument& config);
    /// Reads the network table; true when the text was read to the end.
    bool InitSDKByJsonConfig(const std::string& config);
    /// Reads the network table of a parsed document: only top-level names of ad manager classes are looked at,
    /// in document order, a repeated one once. False (logged) when the document has more top-level members than
    /// a table may have, or a manager's settings are not an object.
    bool InitSDKByJsonConfig(const ClientConfigDocument& config);

    static bool IsSDKInitialized() { return sdkInitialized; }
    /// Uninitialised again, as at launch (the kept instance is the scene's and goes with it).
    static void Reset() { sdkInitialized = false; }

private:
    static inline bool sdkInitialized = false;
};
