#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

#include <span>
#include <vector>

namespace JX::Common {

/// The running tweens of one component, optionally tagged with the object each one moves, to be killed together.
class TweenCache {
public:
    struct TweenObject {
        engine::TweenHandle Tween;
        // Compared by identity; empty for an untagged entry.
        engine::ObjectId Target;
    };

    bool HasAny() const { return !_cachedTweens.empty(); }

    void Add(const engine::TweenHandle& tween);
    void Add(std::span<const engine::TweenHandle> tweens);
    void AddWithTarget(const engine::Object* target, const engine::TweenHandle& tween);
    void AddWithTarget(const engine::Object* target, std::span<const engine::TweenHandle> tweens);

    // With no target, the untagged entries are the ones asked.
    bool IsPlayingTween(const engine::Object* target) const;
    // Forgets the first entry of the tween and leaves it running.
    void Remove(const engine::TweenHandle& tween);
    void KillAndRemove(const engine::TweenHandle& tween, bool complete);
    void KillAndRemoveByTarget(const engine::Object* target, bool complete);
    void KillAll(bool complete);

    const std::vector<TweenObject>& Entries() const { return _cachedTweens; }

private:
    std::vector<TweenObject> _cachedTweens;
};

} // namespace JX::Common
