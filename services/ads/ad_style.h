#pragma once

/// The format of an ad placement. -1 (`None`) stands for any style in the facade's queries; there is no 4.
enum class ADStyle : int {
    None = -1,
    Banner = 0,
    Interstitial = 1,
    RewardVideo = 2,
    FullScreenVideo = 3,
    Native = 5,
};
