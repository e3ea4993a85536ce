/*
 * Logs a failed SDK call, masking the secret before the message is shortened, so that a cut cannot
 * leave part of the secret unmasked.
 */
#include "services/channels/channel_call.h"

#include "engine/core/log.h"

namespace {

constexpr std::string_view SECRET_LABEL = "<appSecret>";

}  // namespace

void ChannelCall::LogFailure(std::string_view host, std::string_view call, std::string_view message,
                             std::string_view secret) {
    engine::Log::Error("{} {} Failed:{}", host, call,
                       engine::Log::Excerpt(engine::Log::Masked(message, secret, SECRET_LABEL)));
}
