#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "framework/helpers/TweenCache.h"

namespace QV::Brel::Core {

/// Base of the small behaviours added to an item: the tweens it starts die when it is disabled.
class ItemComp : public engine::Component {
public:
    static void Describe(engine::Type<ItemComp>& type);

    void AddTween(const engine::TweenHandle& tween) { _tweenCache.Add(tween); }
    void KillAllTweens(bool complete) { _tweenCache.KillAll(complete); }
    bool HasTweens() const { return _tweenCache.HasAny(); }

    // Complete the tweens, rather than leave them where they are, when the component is disabled.
    bool killAllTweensWithComplete = false;

protected:
    void OnDisable() override;

    JX::Common::TweenCache _tweenCache;
};

} // namespace QV::Brel::Core
