#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// At `time` seconds into its state's clip, the animator calls the handlers registered under `function`.
struct AnimatorClipEvent {
    float time = 0.0f;
    std::string function;
};

/// One state of an animator: a clip of `length` seconds played at `speed`, once or looping, with its events.
struct AnimatorState {
    std::string name;
    float length = 1.0f;
    float speed = 1.0f;
    bool loop = false;
    std::vector<AnimatorClipEvent> events;
    /// Leaving the state raises the animator's state-exit report with `exitReportName`, or with the state's own
    /// name when that is empty.
    bool reportsExit = true;
    std::string exitReportName;
};

enum class AnimatorParameterKind { TRIGGER, BOOL };

/// A condition of a transition: a trigger that is set (and is used up by the transition), or a bool that has
/// `value`.
struct AnimatorCondition {
    AnimatorCondition(std::string name, bool required = true) : parameter(std::move(name)), value(required) {}

    std::string parameter;
    bool value;
};

/// A way from one state (or from any state, when `from` is empty) to another: taken when every condition holds
/// and, with an exit time, once the clip has played that share of its length (1 = its end).
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
};

/// States, parameters and transitions, shared by every animator that plays them. Build it once, states and
/// parameters before the transitions that name them; then it is only read.
class AnimatorController final {
public:
    /// Index of "any state" as the origin of a transition.
    static constexpr int ANY_STATE = -1;

    struct Parameter {
        std::string name;
        AnimatorParameterKind kind = AnimatorParameterKind::TRIGGER;
        bool defaultValue = false;
    };
    struct Condition {
        int parameter = 0;
        bool value = true;
    };
    /// A transition with its names resolved.
    struct Link {
        int from = ANY_STATE;
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
    };

    /// The first state added is the default one. A second state of the same name is logged and dropped.
    AnimatorController& AddState(AnimatorState state);
    AnimatorController& AddState(std::string name, float length, bool loop = false);
    /// Adds a clip event to a state added before; an unknown state is logged.
    AnimatorController& AddEvent(std::string_view state, float time, std::string function);
    /// Whether leaving the state is reported, and under which name (empty: the state's own); an unknown state is
    /// logged.
    AnimatorController& SetExitReport(std::string_view state, bool reports, std::string name = {});
    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    /// Unknown states or parameters are logged and drop the transition. A transition with neither conditions
    /// nor an exit time would fire at once; it gets the exit time 1.
    AnimatorController& AddTransition(AnimatorTransition transition);
    AnimatorController& AddTransition(std::string from, std::string to, std::vector<AnimatorCondition> conditions,
                                      std::optional<float> exitTime = std::nullopt);
    /// An unknown name is logged and keeps the default as it was.
    AnimatorController& SetDefaultState(std::string_view name);

    /// The state's index, or -1.
    int FindState(std::string_view name) const;
    /// The parameter's index, or -1.
    int FindParameter(std::string_view name) const;
    const std::vector<AnimatorState>& States() const { return m_states; }
    const std::vector<Parameter>& Parameters() const { return m_parameters; }
    /// Transitions from any state first, then the others, each group in the order added.
    const std::vector<Link>& Links() const { return m_links; }
    /// -1 while there is no state.
    int DefaultState() const { return m_default; }

private:
    AnimatorState* MutableState(std::string_view name);
    AnimatorController& AddParameter(std::string name, AnimatorParameterKind kind, bool defaultValue);

    std::vector<AnimatorState> m_states;
    std::vector<Parameter> m_parameters;
    std::vector<Link> m_links;
    int m_default = -1;
};

}  // namespace engine
