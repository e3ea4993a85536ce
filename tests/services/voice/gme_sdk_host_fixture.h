#pragma once

#include <string>

#include "engine/core/scene_object.h"
#include "services/voice/gme_sdk_host.h"
#include "tests/engine/voice/voice_sdk_fixture.h"

namespace test {

/// A simulated voice SDK and the hosts a test adds on root objects of their own.
class GMESDKHostTest : public VoiceSdkTest {
protected:
    static constexpr const char* USER = "u1";

    /// A host on an active root object: it wakes at once.
    GMESDKHost& AddHost(std::string name = "GMESDKHost") { return Create(std::move(name)).AddComponent<GMESDKHost>(); }
    /// A woken host whose context is started, with the SDK's calls cleared.
    GMESDKHost& AddInitialisedHost() {
        GMESDKHost& host = AddHost();
        host.Init(USER);
        EXPECT_TRUE(host.isInit);
        sdk.ClearCalls();
        return host;
    }
};

}  // namespace test
