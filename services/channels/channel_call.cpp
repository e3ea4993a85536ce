#include "services/channels/channel_call.h"

#include <string>

#include "engine/core/log.h"

namespace {

constexpr std::string_view SECRET_LABEL = "<appSecret>";

}  // namespace

void ChannelCall::LogFailure(std::string_view host, std::string_view call, std::string_view message,
                             std::string_view secret) {
    std::string text(message);
    if (!secret.empty()) {
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + SECRET_LABEL.size()))
            text.replace(at, secret.size(), SECRET_LABEL);
    }
    engine::Log::Error("{} {} Failed:{}", host, call, engine::Log::Excerpt(text));
}
