#include "framework/helpers/TweenCache.h"

#include <algorithm>

namespace JX::Common {

namespace {
engine::ObjectId IdOf(const engine::Object* target) {
    return target ? target->Id() : engine::ObjectId{};
}
} // namespace

void TweenCache::Add(const engine::TweenHandle& tween) {
    _cachedTweens.push_back({tween, {}});
}

void TweenCache::Add(std::span<const engine::TweenHandle> tweens) {
    for (const engine::TweenHandle& tween : tweens)
        Add(tween);
}

void TweenCache::AddWithTarget(const engine::Object* target, const engine::TweenHandle& tween) {
    _cachedTweens.push_back({tween, IdOf(target)});
}

void TweenCache::AddWithTarget(const engine::Object* target, std::span<const engine::TweenHandle> tweens) {
    for (const engine::TweenHandle& tween : tweens)
        AddWithTarget(target, tween);
}

bool TweenCache::IsPlayingTween(const engine::Object* target) const {
    const engine::ObjectId id = IdOf(target);
    return std::ranges::any_of(
        _cachedTweens, [id](const TweenObject& entry) { return entry.Target == id && entry.Tween.IsPlaying(); });
}

void TweenCache::Remove(const engine::TweenHandle& tween) {
    const auto found =
        std::ranges::find_if(_cachedTweens, [&tween](const TweenObject& entry) { return entry.Tween == tween; });
    if (found != _cachedTweens.end()) _cachedTweens.erase(found);
}

void TweenCache::KillAndRemove(const engine::TweenHandle& tween, bool complete) {
    tween.Kill(complete);
    // Looked up after the kill, whose callbacks may have changed the list.
    Remove(tween);
}

void TweenCache::KillAndRemoveByTarget(const engine::Object* target, bool complete) {
    const engine::ObjectId id = IdOf(target);
    // The entries leave the list before any kill, so callbacks that change the cache never meet a half-walked list.
    std::vector<engine::TweenHandle> doomed;
    for (auto entry = _cachedTweens.rbegin(); entry != _cachedTweens.rend(); ++entry)
        if (entry->Target == id) doomed.push_back(entry->Tween);
    if (doomed.empty()) return;
    std::erase_if(_cachedTweens, [id](const TweenObject& entry) { return entry.Target == id; });
    for (const engine::TweenHandle& tween : doomed)
        tween.Kill(complete);
}

void TweenCache::KillAll(bool complete) {
    // Tweens cached by a callback during the walk belong to the next animation and stay.
    std::vector<TweenObject> walking;
    walking.swap(_cachedTweens);
    for (const TweenObject& entry : walking)
        entry.Tween.Kill(complete);
    if (_cachedTweens.empty()) {
        walking.clear();
        _cachedTweens.swap(walking);
    }
}

} // namespace JX::Common
