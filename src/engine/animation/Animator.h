#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct AnimationClip;
class ClipSampler;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    static void Describe(Type<AnimatorParameter>& type);
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    // The starting value; flags and triggers are set when it is not 0.
    float value = 0.0f;
};

struct AnimatorCondition {
    static void Describe(Type<AnimatorCondition>& type);
    std::string parameter;
    // If and IfNot test flags and triggers; the others compare numbers with the threshold.
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

/// From a state (empty: from any other state) to another, when every condition holds and, if given, once the
/// state's normalised time reaches `exitTime`; the two cross-fade over `duration` seconds.
struct AnimatorTransition {
    static void Describe(Type<AnimatorTransition>& type);
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float duration = 0.1f;
    std::optional<float> exitTime;
};

struct AnimatorState {
    static void Describe(Type<AnimatorState>& type);
    std::string name;
    // A clip's resource path.
    std::string clip;
    float speed = 1.0f;
};

/// States and transitions; a later layer overrides the ones before it by its weight.
struct AnimatorLayer {
    static void Describe(Type<AnimatorLayer>& type);
    std::string name;
    float weight = 1.0f;
    // Empty: the first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

/// Plays clips by named states, moved between by parameters that code sets; updates in the animators phase.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);
    Animator();
    ~Animator() override;

    // Jumps to the state at once; a negative time keeps the time it has when it is already in that state.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    void CrossFade(std::string_view state, float seconds, int layer = 0, float normalizedTime = 0.0f);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // The current state, not the one being faded to.
    const std::string& CurrentState(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const { return CurrentState(layer) == state; }
    // Whole loops count: 1.5 is half-way through the second.
    float NormalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    // Runs the animator by `seconds` now; the frame does this by itself.
    void Step(float seconds);

private:
    struct Playing {
        int state = -1;
        float time = 0.0f;
    };
    struct LayerRuntime {
        Playing current, next;
        float fade = 0.0f;
        float fadeDuration = 0.0f;
        std::vector<std::shared_ptr<const AnimationClip>> clips;
    };
    struct ParameterValue {
        AnimatorParameterType type;
        float value;
    };

    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    void Prepare();
    ParameterValue* Parameter(std::string_view name, AnimatorParameterType wanted);
    const ParameterValue* Parameter(std::string_view name, AnimatorParameterType wanted) const;
    int StateIndex(int layer, std::string_view state) const;
    float Length(int layer, int state) const;
    bool Holds(const AnimatorTransition& transition, const LayerRuntime& runtime, int layer) const;
    void Transitions(int layer);

    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
    float _speed = 1.0f;

    std::vector<std::pair<std::string, ParameterValue>> _values;
    std::vector<LayerRuntime> _runtime;
    std::unique_ptr<ClipSampler> _sampler;
    bool _prepared = false;
};

/// Plays one of a few named clips at a time, from its start; without states or parameters.
struct NamedClip {
    static void Describe(Type<NamedClip>& type);
    std::string name;
    std::string clip;
};

class Animation : public Component {
public:
    static void Describe(Type<Animation>& type);
    Animation();
    ~Animation() override;

    // Empty: the default clip (the first, unless content names one). False when there is no such clip.
    bool Play(std::string_view name = {});
    void Stop();
    bool IsPlaying() const { return _playing >= 0; }
    bool IsPlaying(std::string_view name) const;
    void Step(float seconds);

    // The clips' names, in content order.
    std::vector<std::string> ClipNames() const;
    // How fast a named clip plays, 1 by default; an unknown name reads 1 and sets nothing.
    float Speed(std::string_view name) const;
    void SetSpeed(std::string_view name, float speed);
    // Seconds into the playing clip, and its length; 0 when none plays.
    float Time() const { return _playing >= 0 ? _time : 0.0f; }
    void SetTime(float seconds);
    float Length() const;
    // Puts the pose of the current time on the entity now, between steps.
    void Sample();

private:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<NamedClip> _clips;
    std::string _defaultClip;
    bool _playAutomatically = true;

    std::vector<std::shared_ptr<const AnimationClip>> _loaded;
    int _playing = -1;
    float _time = 0.0f;
    // One a clip, filled when the clips load.
    std::vector<float> _speeds;
    std::unique_ptr<ClipSampler> _sampler;
};

} // namespace engine
