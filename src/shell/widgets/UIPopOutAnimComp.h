#pragma once

#include <functional>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "framework/helpers/TweenCache.h"
#include "shell/pages/UIPageAnimBase.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace engine

namespace JX::FromBrel::Sound {
class SoundInfo;
}

namespace JX::Shell {

/// The pop-out page animation: the content swells from a smaller scale with a slight overshoot while the page fades
/// in, and the page fades out quickly when hidden. A hidden page is left inactive, so it takes no input.
class UIPopOutAnimComp : public UIPageAnimBase {
public:
    static void Describe(engine::Type<UIPopOutAnimComp>& type);

    static inline const engine::Vector3 DefaultAnimStartScale{0.7f, 0.7f, 1.0f};
    static constexpr float DefaultStartAlpha = 0.75f;
    static constexpr float ShowDuration = 0.3f;
    static constexpr float HideDuration = 0.1f;

    void DoShow(bool snap) override;
    void DoHide(bool snap, std::function<void()> onComplete) override;

    // For tools and tests that build a page without content.
    void SetPopOutRect(engine::Ref<engine::RectTransform> rect) { _popOutRect = std::move(rect); }
    void SetPopOutSound(bool overrideSound, std::shared_ptr<FromBrel::Sound::SoundInfo> sound);

protected:
    void OnMade() override;
    void OnDestroy() override;

private:
    void SetAlpha(float alpha);
    float Alpha() const;
    void SetContentScale(engine::Vector3 scale);
    engine::Vector3 ContentScale() const;
    void PlayShowSound();

    Common::TweenCache _tweenCache;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::RectTransform> _popOutRect;
    float _scaleFactor = 1.0f;
    bool _overridePopOutSound = false;
    engine::Asset<FromBrel::Sound::SoundInfo> _popOutSound;
};

} // namespace JX::Shell
