#pragma once

#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "framework/helpers/TweenCache.h"
#include "framework/kernel/SingleBehaviour.h"
#include "scene/ui/BrelPopUp.h"

namespace QV::Brel::Core {

/// A pop-up is found in its scene or made from the template named after its type, and dies with the scene.
template <class T>
class BrelPopUpBaseSettings : public JX::FromBrel::Utils::DefaultResourcePathProvider<T>,
                              public JX::FromBrel::Utils::ISingleBehaviourSettings {
public:
    std::string Path() const override { return JX::FromBrel::Utils::DefaultResourcePathProvider<T>::Path(); }
    bool DontDestroyOnLoad() const override { return false; }
    bool CreateNewOrLoadFromResource() const override { return true; }
};

/// Base of a simple pop-up window with a confirm and a close button: it counts as on screen from Show to Close,
/// swells in when shown and shrinks away, destroying itself, when closed. The buttons only report; the callbacks
/// given to Show decide what happens. T derives from BrelPopUpBase<T> and describes itself with DescribePopUp.
template <class T>
class BrelPopUpBase : public JX::FromBrel::Utils::SingleBehaviour<T, BrelPopUpBaseSettings<T>> {
public:
    // The key the window is listed under while it is open: its type's simple name.
    static std::string PopupKey() { return JX::FromBrel::Utils::TypeNameOf<T>(); }

    void Show(std::function<void()> onConfirm, std::function<void()> onClose) {
        UI::BrelPopUp::Instance().Add(PopupKey());
        _onConfirmRequested = std::move(onConfirm);
        _onCloseRequested = std::move(onClose);
        PlayShowAnimation();
    }

    void Close() {
        UI::BrelPopUp::Instance().Remove(PopupKey());
        _onConfirmRequested = nullptr;
        _onCloseRequested = nullptr;
        PlayCloseAnimation();
    }

protected:
    // The base's fields, for T's own Describe.
    static void DescribePopUp(engine::Type<T>& type) {
        type.Field("_pivot", &BrelPopUpBase::_pivot)
            .Field("_btnConfirm", &BrelPopUpBase::_btnConfirm)
            .Field("_btnClose", &BrelPopUpBase::_btnClose);
    }

    virtual bool HasCustomAnimation() const { return false; }
    virtual void CustomShowAnimation(engine::Sequence& /*sequence*/) {}
    virtual void CustomCloseAnimation(engine::Sequence& /*sequence*/) {}

    void OnMade() override {
        if (_btnConfirm)
            _btnConfirm->OnClick.Add(this, [this] {
                if (_onConfirmRequested) _onConfirmRequested();
            });
        if (_btnClose)
            _btnClose->OnClick.Add(this, [this] {
                if (_onCloseRequested) _onCloseRequested();
            });
    }

    void OnDestroy() override { _tweenCache.KillAll(false); }

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Button> _btnConfirm;
    engine::Ref<engine::Button> _btnClose;

private:
    void PlayShowAnimation() {
        _tweenCache.KillAll(false);
        engine::Sequence sequence = engine::Tween::NewSequence();
        _tweenCache.Add(sequence);
        if (HasCustomAnimation())
            CustomShowAnimation(sequence);
        else
            sequence.Append(engine::Tween::PunchScale(*_pivot, {0.1f, 0.1f, 0.1f}, 0.2f, 1, 1.0f));
    }

    void PlayCloseAnimation() {
        _tweenCache.KillAll(false);
        engine::Sequence sequence = engine::Tween::NewSequence();
        _tweenCache.Add(sequence);
        if (HasCustomAnimation())
            CustomCloseAnimation(sequence);
        else
            sequence.Append(engine::Tween::Scale(*_pivot, 0.0f, 0.3f).SetEase(engine::Ease::InBack));
        sequence.OnComplete([this] { engine::Runtime::Destroy(this->GetEntity()); });
    }

    std::function<void()> _onConfirmRequested;
    std::function<void()> _onCloseRequested;
    JX::Common::TweenCache _tweenCache;
};

} // namespace QV::Brel::Core
