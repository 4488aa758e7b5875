#pragma once

#include <functional>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "farm/book/LockState.h"
#include "framework/helpers/TweenCache.h"

namespace engine {
class VectorSprite;
}

namespace MyGame::Farm {

/// What both lockers of the detail panel share: the covers that flash while one opens, its button, badge and hint.
class ContentLockerBase : public engine::Component {
public:
    static constexpr std::string_view HintFlag = "hint";
    static constexpr float FlashInSeconds = 0.2f;
    static constexpr float FlashOutSeconds = 1.0f;

    LockState State() const { return _state; }

protected:
    template <class T>
    static void DescribeLocker(engine::Type<T>& type);

    void OnMade() override;
    void OnDestroy() override;
    // The covers go transparent black; a state outside the three leaves the rest as it was.
    void BeginShow();
    void SetClickable(bool clickable);
    // The covers flash white, `reveal` runs at the height of the flash, then the covers fade.
    void PlayFlash(std::function<void()> reveal);
    virtual void OnClicked() = 0;

    engine::Ref<engine::Entity> _lockedIcon;
    engine::Ref<engine::Entity> _unlockedIcon;
    engine::Ref<engine::Image> _iconCover;
    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::Image> _cover;
    engine::Ref<engine::Button> _clickButton;
    engine::Ref<engine::Entity> _newBadge;
    engine::Ref<engine::Animator> _hintAnimator;
    JX::Common::TweenCache _tweenCache;
    LockState _state = LockState::Locked;
};

/// Hides a plant's tags or description until the player opens it with stars.
class SecretContentLocker : public ContentLockerBase {
public:
    static void Describe(engine::Type<SecretContentLocker>& type);

    void Show(LockState state, std::function<void()> onClick, std::function<void()> onAfterUnlock);

private:
    void OnClicked() override;

    engine::Ref<engine::Image> _lockImage;
    engine::Asset<engine::VectorSprite> _defaultLock;
    engine::Asset<engine::VectorSprite> _clickableLock;
    engine::Ref<engine::Entity> _targetGo;
    engine::Ref<engine::Entity> _lockGo;
    std::function<void()> _onClick;
    std::function<void()> _onAfterUnlock;
};

/// Wraps a plant's furniture gift until the player claims it with stars.
class RewardGiftLocker : public ContentLockerBase {
public:
    static void Describe(engine::Type<RewardGiftLocker>& type);

    void Show(LockState state, std::function<void()> onClick);

private:
    void OnClicked() override;

    engine::Ref<engine::Entity> _hasClaimedTextGo;
    std::function<void()> _onClick;
};

} // namespace MyGame::Farm
