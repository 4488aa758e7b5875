/*
 * Plays animation clips on entities in two ways. Animator runs a state machine per layer: Prepare
 * copies the authored parameters and loads the clips, the setters change parameter values, and
 * Step lets Transitions test them, advances time, samples and blends the layers, then writes one
 * pose. Animation is simpler and plays one named clip at a time. Both hook their Step up on enable
 * and take it off on disable, and both keep loaded clips in lists parallel to the authored ones,
 * so an index means the same state or clip in each.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <utility>

#include "engine/animation/ClipSampler.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"

namespace engine {

constexpr auto Describe(AnimatorParameterType) {
    using N = EnumName<AnimatorParameterType>;
    return std::array{N{AnimatorParameterType::Float, "float"}, N{AnimatorParameterType::Int, "int"},
                      N{AnimatorParameterType::Bool, "bool"}, N{AnimatorParameterType::Trigger, "trigger"}};
}
constexpr auto Describe(ConditionMode) {
    using N = EnumName<ConditionMode>;
    return std::array{N{ConditionMode::If, "if"},           N{ConditionMode::IfNot, "ifNot"},
                      N{ConditionMode::Greater, "greater"}, N{ConditionMode::Less, "less"},
                      N{ConditionMode::Equals, "equals"},   N{ConditionMode::NotEqual, "notEqual"}};
}

void AnimatorParameter::Describe(Type<AnimatorParameter>& type) {
    type.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("value", &AnimatorParameter::value);
}
void AnimatorCondition::Describe(Type<AnimatorCondition>& type) {
    type.Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
}
void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
    type.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("duration", &AnimatorTransition::duration)
        .Field("exitTime", &AnimatorTransition::exitTime);
}
void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name).Field("clip", &AnimatorState::clip).Field("speed", &AnimatorState::speed);
}
void AnimatorLayer::Describe(Type<AnimatorLayer>& type) {
    type.Field("name", &AnimatorLayer::name)
        .Field("weight", &AnimatorLayer::weight)
        .Field("defaultState", &AnimatorLayer::defaultState)
        .Field("states", &AnimatorLayer::states)
        .Field("transitions", &AnimatorLayer::transitions);
}
void Animator::Describe(Type<Animator>& type) {
    type.Field("parameters", &Animator::_parameters)
        .Field("layers", &Animator::_layers)
        .Field("speed", &Animator::_speed);
}

// Constructors and destructors are defined here, where ClipSampler.h is included, because
// destroying the unique_ptr needs the complete type.
Animator::Animator() : _sampler(std::make_unique<ClipSampler>()) {}
Animator::~Animator() = default;
Animation::Animation() : _sampler(std::make_unique<ClipSampler>()) {}
Animation::~Animation() = default;

void Animator::OnMade() {
    Prepare();
}

void Animator::OnEnable() {
    detail::AddAnimated(*this, [](Component& c, float dt) { static_cast<Animator&>(c).Step(dt); });
}

void Animator::OnDisable() {
    detail::RemoveAnimated(*this);
}

void Animator::Prepare() {
    // The setters, CrossFade and Step all come through here, so they work even before OnMade. It
    // runs once: parameters or states added afterwards get no runtime entry.
    if (_prepared) return;
    _prepared = true;
    _values.clear();
    for (const AnimatorParameter& parameter : _parameters)
        _values.push_back({parameter.name, {parameter.type, parameter.value}});
    _runtime.assign(_layers.size(), {});
    for (size_t l = 0; l < _layers.size(); ++l) {
        AnimatorLayer& layer = _layers[l];
        LayerRuntime& runtime = _runtime[l];
        for (const AnimatorState& state : layer.states) {
            // Stays null for a state without a clip or with one that fails to load. It is pushed
            // anyway, so clips[i] belongs to states[i].
            std::shared_ptr<const AnimationClip> clip;
            if (!state.clip.empty()) {
                try {
                    clip = AnimationClip::Load(state.clip);
                } catch (const std::exception& error) {
                    Log::Exception(error, DebugName());
                }
            }
            runtime.clips.push_back(std::move(clip));
        }
        // No named default means the first state, or -1 for a layer without states. A layer at -1
        // stays idle until CrossFade or Play gives it a state.
        runtime.current.state = layer.defaultState.empty() ? (layer.states.empty() ? -1 : 0)
                                                           : StateIndex(static_cast<int>(l), layer.defaultState);
        if (!layer.defaultState.empty() && runtime.current.state < 0)
            Log::Error("{}: layer \"{}\" has no state \"{}\"", DebugName(), layer.name, layer.defaultState);
    }
}

// Returns -1 for a bad layer as well as an unknown name, so CrossFade needs just this one check
// before it indexes _runtime.
int Animator::StateIndex(int layer, std::string_view state) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return -1;
    const auto& states = _layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

// A missing or zero-length clip counts as one second, so NormalizedTime never divides by zero.
// Callers must pass indices already checked.
float Animator::Length(int layer, int state) const {
    const auto& clip = _runtime[layer].clips[state];
    return clip && clip->length > 0.0f ? clip->length : 1.0f;
}

// A negative normalizedTime keeps the position if the state is already current and otherwise
// starts at 0; a value of 0.5 in a 2 second clip starts at 1 second.
void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    Prepare();
    int index = StateIndex(layer, state);
    if (index < 0) {
        Log::Error("{}: there is no state \"{}\" in layer {}", DebugName(), state, layer);
        return;
    }
    LayerRuntime& runtime = _runtime[layer];
    Playing target{index, 0.0f};
    if (normalizedTime >= 0.0f)
        target.time = normalizedTime * Length(layer, index);
    else if (runtime.current.state == index)
        target.time = runtime.current.time;
    // With no fade time, or nothing to fade from, the target takes over at once and any fade under
    // way is dropped.
    if (seconds <= 0.0f || runtime.current.state < 0) {
        runtime.current = target;
        runtime.next = {};
        runtime.fadeDuration = 0.0f;
        return;
    }
    // A fade already running loses its target: the new one starts at weight 0 against the same
    // current state.
    runtime.next = target;
    runtime.fade = 0.0f;
    runtime.fadeDuration = seconds;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    CrossFade(state, 0.0f, layer, normalizedTime);
}

Animator::ParameterValue* Animator::Parameter(std::string_view name, AnimatorParameterType wanted) {
    return const_cast<ParameterValue*>(std::as_const(*this).Parameter(name, wanted));
}

// Logs an unknown name and a type mismatch alike and returns null; the setters then do nothing and
// the getters return false or 0.
const Animator::ParameterValue* Animator::Parameter(std::string_view name, AnimatorParameterType wanted) const {
    for (auto& [key, value] : _values)
        if (key == name) {
            if (value.type != wanted) {
                Log::Error("{}: the parameter \"{}\" is no {}", DebugName(), name, EnumToName(wanted));
                return nullptr;
            }
            return &value;
        }
    Log::Error("{}: there is no parameter \"{}\"", DebugName(), name);
    return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
    Prepare();
    // All parameter types share one float. A trigger stays at 1 until a transition uses it or
    // ResetTrigger clears it.
    if (auto* p = Parameter(name, AnimatorParameterType::Trigger)) p->value = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
    Prepare();
    if (auto* p = Parameter(name, AnimatorParameterType::Trigger)) p->value = 0.0f;
}
void Animator::SetBool(std::string_view name, bool value) {
    Prepare();
    if (auto* p = Parameter(name, AnimatorParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
    Prepare();
    if (auto* p = Parameter(name, AnimatorParameterType::Float)) p->value = value;
}
bool Animator::GetBool(std::string_view name) const {
    auto* p = Parameter(name, AnimatorParameterType::Bool);
    return p && p->value != 0.0f;
}
float Animator::GetFloat(std::string_view name) const {
    auto* p = Parameter(name, AnimatorParameterType::Float);
    return p ? p->value : 0.0f;
}

// During a fade this is still the state being left. The static empty string lets a reference be
// returned when there is no state.
const std::string& Animator::CurrentState(int layer) const {
    static const std::string none;
    if (layer < 0 || layer >= static_cast<int>(_runtime.size()) || _runtime[layer].current.state < 0) return none;
    return _layers[layer].states[_runtime[layer].current.state].name;
}

// Time is not wrapped when a clip loops, so 3 seconds into a 2 second clip gives 1.5.
float Animator::NormalizedTime(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_runtime.size()) || _runtime[layer].current.state < 0) return 0.0f;
    return _runtime[layer].current.time / Length(layer, _runtime[layer].current.state);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(_runtime.size()) && _runtime[layer].next.state >= 0;
}

// All conditions must hold; with none, only exitTime can hold the transition back. An exitTime of
// 0.9 on a 2 second clip opens at 1.8 seconds and, as time is not wrapped, stays open in later
// loops.
bool Animator::Holds(const AnimatorTransition& transition, const LayerRuntime& runtime, int layer) const {
    if (transition.exitTime && NormalizedTime(layer) < *transition.exitTime) return false;
    (void)runtime;
    for (const AnimatorCondition& condition : transition.conditions) {
        const ParameterValue* value = nullptr;
        for (auto& [key, v] : _values)
            if (key == condition.parameter) value = &v;
        // A condition on an unknown parameter blocks the transition without a log entry.
        if (!value) return false;
        float x = value->value;
        bool holds = false;
        switch (condition.mode) {
        case ConditionMode::If: holds = x != 0.0f; break;
        case ConditionMode::IfNot: holds = x == 0.0f; break;
        case ConditionMode::Greater: holds = x > condition.threshold; break;
        case ConditionMode::Less: holds = x < condition.threshold; break;
        case ConditionMode::Equals: holds = x == condition.threshold; break;
        case ConditionMode::NotEqual: holds = x != condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::Transitions(int layer) {
    LayerRuntime& runtime = _runtime[layer];
    // One transition at a time: none is considered while a fade runs.
    if (runtime.current.state < 0 || runtime.next.state >= 0) return;
    const std::string& current = CurrentState(layer);
    for (const AnimatorTransition& transition : _layers[layer].transitions) {
        // An empty from matches any state except the transition's own target; otherwise the layer
        // would restart that state each time the conditions held.
        if (transition.from.empty() ? transition.to == current : transition.from != current) continue;
        if (!Holds(transition, runtime, layer)) continue;
        // The triggers it used are spent.
        for (const AnimatorCondition& condition : transition.conditions)
            for (auto& [key, value] : _values)
                if (key == condition.parameter && value.type == AnimatorParameterType::Trigger) value.value = 0.0f;
        // List order decides, as the first transition that holds ends the search. The 0 starts the
        // target from its beginning even when it is the current state.
        CrossFade(transition.to, transition.duration, layer, 0.0f);
        return;
    }
}

void Animator::Step(float seconds) {
    Prepare();
    // _speed scales clip time only; the fade below counts plain seconds, so a transition lasts its
    // stated duration at any speed.
    float dt = seconds * _speed;
    ClipSampler::Pose final;
    Entity& root = GetEntity();
    for (size_t l = 0; l < _runtime.size(); ++l) {
        int layer = static_cast<int>(l);
        LayerRuntime& runtime = _runtime[l];
        // Goes first, so a state entered now is already advanced and sampled in this step.
        Transitions(layer);
        if (runtime.current.state < 0) continue;
        const auto& states = _layers[l].states;
        runtime.current.time += dt * states[runtime.current.state].speed;
        float weight = 0.0f;
        if (runtime.next.state >= 0) {
            runtime.next.time += dt * states[runtime.next.state].speed;
            runtime.fade += seconds;
            // A fade of 0.2 seconds that has run for 0.05 has weight 0.25.
            weight = runtime.fadeDuration > 0.0f ? std::min(runtime.fade / runtime.fadeDuration, 1.0f) : 1.0f;
        }
        ClipSampler::Pose pose;
        if (auto& clip = runtime.clips[runtime.current.state]) ClipSampler::Sample(*clip, runtime.current.time, pose);
        // Sprites cannot be mixed, so one clip supplies them: the current state's until the weight
        // reaches one half, then the next one's.
        const AnimationClip* sprites = runtime.clips[runtime.current.state].get();
        float spriteTime = runtime.current.time;
        if (runtime.next.state >= 0) {
            ClipSampler::Pose next;
            if (auto& clip = runtime.clips[runtime.next.state]) ClipSampler::Sample(*clip, runtime.next.time, next);
            _sampler->Blend(pose, next, weight, root);
            if (weight >= 0.5f) {
                sprites = runtime.clips[runtime.next.state].get();
                spriteTime = runtime.next.time;
            }
            if (weight >= 1.0f) {
                // The next state keeps its time as it becomes current, so it plays on without a
                // restart.
                runtime.current = runtime.next;
                runtime.next = {};
            }
        }
        // The first layer counts fully whatever its weight says; later layers are blended in after
        // it, in order. Their sprites are applied only from weight 0.5 up.
        _sampler->Blend(final, pose, l == 0 ? 1.0f : _layers[l].weight, root);
        if (sprites && (l == 0 || _layers[l].weight >= 0.5f)) _sampler->ApplySprites(*sprites, spriteTime, root);
    }
    // Written once after all layers, so the entity gets the finished blend and not each layer in
    // turn.
    _sampler->Apply(final, root);
}

void NamedClip::Describe(Type<NamedClip>& type) {
    type.Field("name", &NamedClip::name).Field("clip", &NamedClip::clip);
}
void Animation::Describe(Type<Animation>& type) {
    type.Field("clips", &Animation::_clips)
        .Field("defaultClip", &Animation::_defaultClip)
        .Field("playAutomatically", &Animation::_playAutomatically);
}

void Animation::OnMade() {
    for (const NamedClip& named : _clips) {
        std::shared_ptr<const AnimationClip> clip;
        try {
            clip = AnimationClip::Load(named.clip);
        } catch (const std::exception& error) {
            Log::Exception(error, DebugName());
        }
        _loaded.push_back(std::move(clip));
    }
    _speeds.assign(_clips.size(), 1.0f);
}

void Animation::OnEnable() {
    detail::AddAnimated(*this, [](Component& c, float dt) { static_cast<Animation&>(c).Step(dt); });
    // A clip interrupted by disabling goes on where it stood, as _playing survives; a finished or
    // stopped one starts again.
    if (_playAutomatically && _playing < 0) Play();
}

void Animation::OnDisable() {
    detail::RemoveAnimated(*this);
}

bool Animation::Play(std::string_view name) {
    // An empty name picks the default clip, or the first one when no default is set.
    if (name.empty()) name = _defaultClip.empty() && !_clips.empty() ? std::string_view(_clips[0].name) : _defaultClip;
    // Only a loaded clip is accepted, which is why Step and Sample may dereference
    // _loaded[_playing]. On failure the clip already playing goes on untouched.
    for (size_t i = 0; i < _clips.size(); ++i)
        if (_clips[i].name == name && i < _loaded.size() && _loaded[i]) {
            _playing = static_cast<int>(i);
            _time = 0.0f;
            return true;
        }
    Log::Error("{}: there is no clip \"{}\" to play", DebugName(), name);
    return false;
}

void Animation::Stop() {
    _playing = -1;
}

bool Animation::IsPlaying(std::string_view name) const {
    return _playing >= 0 && _clips[_playing].name == name;
}

void Animation::Step(float seconds) {
    if (_playing < 0) return;
    const AnimationClip& clip = *_loaded[_playing];
    _time += seconds * (static_cast<size_t>(_playing) < _speeds.size() ? _speeds[_playing] : 1.0f);
    ClipSampler::Pose pose;
    ClipSampler::Sample(clip, _time, pose);
    _sampler->Apply(pose, GetEntity());
    _sampler->ApplySprites(clip, _time, GetEntity());
    // Tested after the pose is written, so the final step still shows. With length 1, speed 2 and
    // steps of 0.25 seconds, time goes 0.5, 1.0 and the second step ends it.
    if (!clip.loop && _time >= clip.length) _playing = -1;
}

std::vector<std::string> Animation::ClipNames() const {
    std::vector<std::string> names;
    for (const NamedClip& named : _clips)
        names.push_back(named.name);
    return names;
}

float Animation::Speed(std::string_view name) const {
    for (size_t i = 0; i < _clips.size() && i < _speeds.size(); ++i)
        if (_clips[i].name == name) return _speeds[i];
    return 1.0f;
}

// Affects every clip of that name from the next Step on; before OnMade has sized _speeds it
// changes nothing.
void Animation::SetSpeed(std::string_view name, float speed) {
    for (size_t i = 0; i < _clips.size() && i < _speeds.size(); ++i)
        if (_clips[i].name == name) _speeds[i] = speed;
}

// Moves the clock only; the entity changes on the next Step or Sample.
void Animation::SetTime(float seconds) {
    if (_playing >= 0) _time = seconds;
}

float Animation::Length() const {
    return _playing >= 0 ? _loaded[_playing]->length : 0.0f;
}

// Writes the pose at the present time without advancing, so SetTime followed by Sample shows a
// chosen moment at once.
void Animation::Sample() {
    if (_playing < 0) return;
    const AnimationClip& clip = *_loaded[_playing];
    ClipSampler::Pose pose;
    ClipSampler::Sample(clip, _time, pose);
    _sampler->Apply(pose, GetEntity());
    _sampler->ApplySprites(clip, _time, GetEntity());
}

} // namespace engine

ENGINE_REGISTER(engine::AnimatorParameter)
ENGINE_REGISTER(engine::AnimatorCondition)
ENGINE_REGISTER(engine::AnimatorTransition)
ENGINE_REGISTER(engine::AnimatorState)
ENGINE_REGISTER(engine::AnimatorLayer)
ENGINE_REGISTER(engine::Animator)
ENGINE_REGISTER(engine::NamedClip)
ENGINE_REGISTER(engine::Animation)
