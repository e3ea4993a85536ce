#include "core/run/repeating_group_schedule.h"

#include <algorithm>

RepeatingGroupSchedule RepeatingGroupSchedule::For(const WaveGroupData& group, int waveDuration) {
    return {group,
            group.repeating,
            group.repeating_interval,
            group.reduce_repeating_interval,
            group.min_repeating_interval,
            waveDuration - group.spawn_timing - group.repeating_interval};
}

bool RepeatingGroupSchedule::Advance() {
    --repeatsLeft;
    interval = std::max(minimumInterval, interval - reduction);
    // A schedule that fell behind stays due and so fires once a second until it has caught up.
    nextTime -= interval;
    return repeatsLeft <= 0;
}
