/*
 * Plays the Java side of an ad network whose method names, formats and callback targets come from
 * a data row. Static calls are matched by name against that row; loads and shows turn into timed
 * items according to the script that fits the placement. Items run in time order whenever the
 * clock advances or something is scheduled, and their outcome leaves as a queued message to the
 * target's scene object. Loaded ads wait in a cache per format until shown, except for formats
 * where loading is already showing. With the panel enabled, a panel takes the place of the timed
 * show events.
 */
#include "engine/android/simulated_ad_network.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/android/simulated_ad_panel.h"
#include "engine/core/log.h"

namespace engine::android {
namespace {

// A frame's real delta summed up may fall a hair short of the delay it was meant to reach.
constexpr double DUE_TOLERANCE = 1e-5;

// An empty name in the row stands for a method the network lacks, so it must not match even an
// empty `method`.
bool Names(const std::string& rowMethod, std::string_view method) {
    return !rowMethod.empty() && rowMethod == method;
}

/// The member of a target that names the callback of `event`.
std::string AdTarget::*CallbackOf(AdEvent event) {
    switch (event) {
        case AdEvent::SHOWN:
            return &AdTarget::show;
        case AdEvent::CLICKED:
            return &AdTarget::click;
        case AdEvent::COMPLETED:
            return &AdTarget::complete;
        case AdEvent::SKIPPED:
            return &AdTarget::skip;
        case AdEvent::CLOSED:
            break;
    }
    return &AdTarget::close;
}

/// The script's completion or skip, which the panel's countdown stands for; empty when it has neither.
std::string EndingCallback(const AdTarget& target, const ShowScript& script) {
    // Takes the first match in list order, not the earliest by time.
    for (const TimedAdEvent& timed : script.events) {
        if (timed.event == AdEvent::COMPLETED || timed.event == AdEvent::SKIPPED)
            return target.*CallbackOf(timed.event);
    }
    return {};
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(AdNetworkRow row, AdScript defaultScript, bool showPanel)
    : m_row(std::move(row)), m_defaultScript(std::move(defaultScript)), m_showPanel(showPanel) {
    // Every callback goes to a target: a format without one could never answer.
    std::erase_if(m_row.formats, [&](const AdFormatRow& format) {
        if (!format.targets.empty()) return false;
        Log::Error("{}: ad format {} has no target and is left out", m_row.javaClass, format.format);
        return true;
    });
    // Sized after the removal above, so that `m_cache[i]` belongs to `m_row.formats[i]`. Since the
    // remaining formats have at least one target, target 0 can be used as a fallback without a
    // check.
    m_cache.resize(m_row.formats.size());
}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

JavaValue SimulatedAdNetwork::CallStatic(std::string_view method, const std::vector<JavaValue>& args) {
    // Bind and debug are tried before the formats, and formats in row order. Where two formats
    // share a load, show or close name, the first of them takes the call.
    if (Names(m_row.bind, method)) {
        Bind(args);
        return {};
    }
    if (Names(m_row.debug, method)) return {};
    for (size_t format = 0; format < m_row.formats.size(); ++format) {
        const AdFormatRow& row = m_row.formats[format];
        if (Names(row.load, method)) {
            Load(format, args);
            return {};
        }
        // Passes the name rather than the format, because several formats may share it.
        if (Names(row.has, method)) return Has(method);
        if (Names(row.show, method)) return Show(format);
        if (Names(row.close, method)) {
            Close(format);
            return {};
        }
    }
    throw AndroidJavaException(fmt::format("{} has no method {}", m_row.javaClass, method));
}

void SimulatedAdNetwork::Tick(float realDelta) {
    m_now += realDelta;
    RunDue();
}

void SimulatedAdNetwork::SetScript(std::string_view format, AdScript script) {
    // An empty placement id marks the script for the whole format, used for placements without one
    // of their own.
    SetScript(format, {}, std::move(script));
}

void SimulatedAdNetwork::SetScript(std::string_view format, std::string placementId, AdScript script) {
    auto known = std::find_if(m_row.formats.begin(), m_row.formats.end(),
                              [&](const AdFormatRow& row) { return row.format == format; });
    if (known == m_row.formats.end()) {
        Log::Error("{} has no ad format {}; its script is ignored", m_row.javaClass, format);
        return;
    }
    auto slot = std::find_if(m_slots.begin(), m_slots.end(), [&](const Slot& existing) {
        return existing.format == format && existing.placementId == placementId;
    });
    if (slot != m_slots.end()) {
        slot->script = std::move(script);
        return;
    }
    m_slots.push_back({std::string(format), std::move(placementId), std::move(script)});
}

void SimulatedAdNetwork::Bind(const std::vector<JavaValue>& args) {
    // The activity may stand at any position among the arguments; the other arguments are not
    // looked at.
    const bool hasActivity = std::any_of(args.begin(), args.end(), [](const JavaValue& value) {
        return std::holds_alternative<AndroidJavaObject>(value);
    });
    if (!hasActivity) throw AndroidJavaException(fmt::format("{}.{} needs an activity", m_row.javaClass, m_row.bind));
    m_bound = true;
}

void SimulatedAdNetwork::Load(size_t format, const std::vector<JavaValue>& args) {
    const AdFormatRow& row = m_row.formats[format];
    RequireBound(row.load);
    // An index past the end and an argument of another type both give null. The message below
    // counts arguments from 1.
    const std::string* placementId =
        row.placementArgument < args.size() ? std::get_if<std::string>(&args[row.placementArgument]) : nullptr;
    if (!placementId) {
        throw AndroidJavaException(fmt::format("{}.{}: argument {} is not a placement id text", m_row.javaClass,
                                               row.load, row.placementArgument + 1));
    }
    const size_t target = TargetFor(row, *placementId);
    // The load part of the script is fixed now, but the show part is looked up only when the ad
    // plays, so a script set in between still affects the show.
    const LoadScript& script = ScriptFor(row, *placementId).load;
    switch (script.outcome) {
        case LoadScript::Outcome::LOADED:
            Schedule(script.delay,
                     {.action = Action::LOADED, .format = format, .target = target, .placementId = *placementId});
            break;
        case LoadScript::Outcome::FAILED:
            Schedule(script.delay,
                     {.action = Action::LOAD_FAILED, .format = format, .target = target, .text = script.message});
            break;
        case LoadScript::Outcome::SILENCE:
            break;
    }
    // Lets a load with delay 0 finish inside this call: the ad is cached before the game can ask
    // for it, though its callback still waits in the queue.
    RunDue();
}

bool SimulatedAdNetwork::Has(std::string_view method) const {
    // Formats that share one "has" method share its answer, as one cache flag would give.
    for (size_t format = 0; format < m_row.formats.size(); ++format) {
        // An unbound network answers false here, whereas load and show throw.
        if (m_row.formats[format].has == method && !m_cache[format].empty()) return m_bound;
    }
    return false;
}

JavaValue SimulatedAdNetwork::Show(size_t format) {
    const AdFormatRow& row = m_row.formats[format];
    RequireBound(row.show);
    const auto answer = [&](bool shown) { return row.showAnswersBool ? JavaValue(shown) : JavaValue(); };
    std::vector<CachedAd>& cache = m_cache[format];
    if (cache.empty()) {
        Log::Debug("{}.{}: no ad of {} is cached", m_row.javaClass, row.show, row.format);
        return answer(false);
    }
    // The game shows only the format's first target; a placement that shares its calls is played when the first
    // has none, so the order of the loads never decides whose ad a show plays.
    auto playing = std::find_if(cache.rbegin(), cache.rend(), [](const CachedAd& ad) { return ad.target == 0; });
    // Both searches run from the back, so the newest load wins. With targets 0, 1, 0 in the cache
    // the third ad plays; with only 1, 1 the second does.
    if (playing == cache.rend()) playing = cache.rbegin();
    // A copy, because the erase below would invalidate a reference into the cache.
    const CachedAd ad = *playing;
    const ShowScript& script = ScriptFor(row, ad.placementId).show;
    if (script.outcome == ShowScript::Outcome::FAIL) {
        // The ad stays cached: a failed show did not use it.
        Send(row.targets[ad.target], &AdTarget::showFail);
        return answer(false);
    }
    // A reverse iterator's `base()` lies one element further on, hence the step before converting:
    // for the last of three ads `playing.base()` is the end, while `next(playing).base()` is index
    // 2, the ad itself.
    cache.erase(std::next(playing).base());
    Play(format, ad.target, script);
    // A show scripted as silent also uses up the ad and answers true; only its callbacks stay
    // away.
    return answer(true);
}

void SimulatedAdNetwork::Close(size_t format) {
    // Matches show events only, so pending loads of the format carry on.
    const auto ofFormat = [&](const Scheduled& item) { return item.action == Action::EVENT && item.format == format; };
    // Closing an ad that is still up brings its close forward; the rest of its show is dropped.
    std::optional<size_t> closing;
    for (const Scheduled& item : m_scheduled) {
        // Looked for before the erase, which drops these items. If no close is pending and no
        // panel is open for the format, no callback is sent.
        if (ofFormat(item) && item.event == AdEvent::CLOSED) closing = item.target;
    }
    std::erase_if(m_scheduled, ofFormat);
    if (SimulatedAdPanel* panel = m_panel.Get(); panel && m_panelFormat == format) {
        // An open panel's target takes precedence, and a single close goes out even if several
        // were pending.
        closing = m_panelTarget;
        panel->Dismiss();
    }
    if (closing) Send(m_row.formats[format].targets[*closing], &AdTarget::close);
}

void SimulatedAdNetwork::Loaded(const Scheduled& load) {
    const AdFormatRow& row = m_row.formats[load.format];
    const AdTarget& target = row.targets[load.target];
    // Such an ad goes straight from load to play and never enters the cache, so "has" and "show"
    // find nothing for it.
    if (row.shape == AdShape::LOAD_IS_SHOW) {
        Send(target, &AdTarget::loadOk);
        Play(load.format, load.target, ScriptFor(row, load.placementId).show);
        return;
    }
    std::vector<CachedAd>& cache = m_cache[load.format];
    // Loading a placement again replaces its ad and makes it the newest: loading p1, p2, p1 leaves
    // p2, p1.
    std::erase_if(cache, [&](const CachedAd& ad) { return ad.placementId == load.placementId; });
    cache.push_back({load.placementId, load.target});
    Send(target, &AdTarget::loadOk);
}

void SimulatedAdNetwork::Play(size_t format, size_t target, const ShowScript& script) {
    // Reached only by formats that show on load; `Show` deals with a failure itself, before the ad
    // leaves the cache.
    if (script.outcome == ShowScript::Outcome::FAIL) {
        Send(m_row.formats[format].targets[target], &AdTarget::showFail);
        return;
    }
    if (script.outcome == ShowScript::Outcome::SILENCE) return;
    if (m_showPanel) {
        OpenPanel(format, target, script);
        return;
    }
    // Times count from the start of the show: with the clock at 10, events at 0 and 5 fall due at
    // 10 and 15. The first one runs in the call below.
    for (const TimedAdEvent& timed : script.events)
        Schedule(timed.at, {.action = Action::EVENT, .format = format, .target = target, .event = timed.event});
    RunDue();
}

void SimulatedAdNetwork::OpenPanel(size_t format, size_t target, const ShowScript& script) {
    const AdFormatRow& row = m_row.formats[format];
    const AdTarget& callbacks = row.targets[target];
    // One panel at a time for the whole network, whatever the format; the two fields set below
    // describe the panel now open.
    if (SimulatedAdPanel* open = m_panel.Get()) open->Dismiss();
    // Sent by hand, since the script's timed events are not scheduled when a panel is used.
    Send(callbacks, &AdTarget::show);
    m_panel = SimulatedAdPanel::Open(
        {m_row.javaClass, row.format, callbacks.object, EndingCallback(callbacks, script), callbacks.close});
    m_panelFormat = format;
    m_panelTarget = target;
}

void SimulatedAdNetwork::RequireBound(std::string_view method) const {
    if (!m_bound) throw AndroidJavaException(fmt::format("{}.{}: not bound", m_row.javaClass, method));
}

size_t SimulatedAdNetwork::TargetFor(const AdFormatRow& format, std::string_view placementId) const {
    for (size_t target = 0; target < format.targets.size(); ++target) {
        const std::string& tag = format.targets[target].placementTag;
        // The first target whose tag occurs anywhere in the placement id wins. Empty tags are
        // skipped because an empty text is found in every string and would catch all placements.
        if (!tag.empty() && placementId.find(tag) != std::string_view::npos) return target;
    }
    return 0;
}

const AdScript& SimulatedAdNetwork::ScriptFor(const AdFormatRow& format, std::string_view placementId) const {
    const Slot* general = nullptr;
    for (const Slot& slot : m_slots) {
        if (slot.format != format.format) continue;
        if (slot.placementId == placementId) return slot.script;
        // The search goes on after this, since an exact match may still follow. The order of
        // precedence is placement, then format, then the default script, regardless of the order
        // in which scripts were set.
        if (slot.placementId.empty()) general = &slot;
    }
    return general ? general->script : m_defaultScript;
}

void SimulatedAdNetwork::Schedule(float delay, Scheduled item) {
    // A negative delay counts as none. The delay runs from the current clock, not from the due
    // time of the item that caused it: a load due at 1.0 but run at 1.5 puts a show event of 0.5
    // at 2.0.
    item.at = m_now + std::max(delay, 0.0f);
    // Breaks ties, so items due at the same moment run in the order they were scheduled.
    item.order = m_nextOrder++;
    m_scheduled.push_back(std::move(item));
}

void SimulatedAdNetwork::RunDue() {
    for (;;) {
        auto next = std::min_element(
            m_scheduled.begin(), m_scheduled.end(),
            [](const Scheduled& a, const Scheduled& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
        // With the clock at 1.999995, an item due at 2.0 already runs, as it lies within the
        // tolerance. The minimum is sought afresh on each pass because running an item may
        // schedule more.
        if (next == m_scheduled.end() || next->at > m_now + DUE_TOLERANCE) return;
        const Scheduled item = std::move(*next);
        // Removed before it runs: running it can add to the list and enter this loop again through
        // `Play`, which would invalidate the iterator or run the item twice.
        m_scheduled.erase(next);
        Run(item);
    }
}

void SimulatedAdNetwork::Run(const Scheduled& item) {
    const AdTarget& target = m_row.formats[item.format].targets[item.target];
    switch (item.action) {
        case Action::LOADED:
            Loaded(item);
            break;
        case Action::LOAD_FAILED:
            // The only callback sent with a text, the script's failure message; the others pass an
            // empty one.
            Send(target, &AdTarget::loadFail, item.text);
            break;
        case Action::EVENT:
            Send(target, CallbackOf(item.event));
            break;
    }
}

void SimulatedAdNetwork::Send(const AdTarget& target, std::string AdTarget::*callback, std::string text) const {
    const std::string& method = target.*callback;
    // A network without that callback stays silent, as it would on a phone.
    if (method.empty()) return;
    // Queued rather than called directly, so no callback reaches the game from inside its own
    // load, show or close call.
    AndroidSide::Get().SendMessage(target.object, method, std::move(text));
}

}  // namespace engine::android
