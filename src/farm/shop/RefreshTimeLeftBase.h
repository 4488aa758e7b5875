#pragma once

#include "engine/core/Component.h"
#include "engine/core/time/DateTime.h"
#include "framework/helpers/CoolDown.h"

namespace engine {
class Animator;
class Entity;
class Text;
} // namespace engine

namespace MyGame::Shop {

/// A shop tab's countdown to its next restock: the time left, or the new-arrival sign and a shaking refresh button
/// once the restock is due.
class RefreshTimeLeftBase : public engine::Component {
public:
    static void Describe(engine::Type<RefreshTimeLeftBase>& type);

    // Raised once each time the countdown runs out.
    engine::Event<> OnRefeshTimeUp;

    bool IsCounting() const { return _isCounting; }
    void ToggleRefreshButtonHintActive(bool on);
    // Redraws now, outside the once-a-second rhythm.
    void Tick();

protected:
    virtual engine::DateTime GetDataTime() const = 0;
    virtual engine::DateTime GetNow() const = 0;

    void OnMade() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::Animator> _refreshButtonAnimator;
    engine::Ref<engine::Text> _refreshTimeLeft;
    engine::Ref<engine::Entity> _timer;
    engine::Ref<engine::Entity> _newArrived;
    JX::Common::CoolDown _coolDown{1.0f};
    bool _isCounting = true;
    bool _hasAnimator = false;
};

/// The seed shop's countdown, on UTC game time.
class SeedShopRefreshTime : public RefreshTimeLeftBase {
public:
    static void Describe(engine::Type<SeedShopRefreshTime>& type);

protected:
    engine::DateTime GetDataTime() const override;
    engine::DateTime GetNow() const override;
};

/// The furniture shop's countdown, on UTC game time.
class FurnitureShopRefreshTime : public RefreshTimeLeftBase {
public:
    static void Describe(engine::Type<FurnitureShopRefreshTime>& type);

protected:
    engine::DateTime GetDataTime() const override;
    engine::DateTime GetNow() const override;
};

/// The countdown to the next daily seeds, on local game time.
class DailySeedLeftTime : public RefreshTimeLeftBase {
public:
    static void Describe(engine::Type<DailySeedLeftTime>& type);

protected:
    engine::DateTime GetDataTime() const override;
    engine::DateTime GetNow() const override;
};

} // namespace MyGame::Shop
