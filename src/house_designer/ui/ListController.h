#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/reflect/Type.h"
#include "framework/helpers/TweenCache.h"

namespace engine {
class Camera;
class RectTransform;
class Toggle;
class Transform;
} // namespace engine

namespace QV::Brel::Kivo::HouseDesigner {

class ToggleImage;

/// Where the list panel sits: shown, tucked away while something is dragged over it, or out of the screen.
enum class ListState { ActiveAndOn = 0, ActiveButHide = 1, Inactive = 2 };
constexpr auto Describe(ListState) {
    using E = engine::EnumName<ListState>;
    return std::array{E{ListState::ActiveAndOn, "ActiveAndOn"}, E{ListState::ActiveButHide, "ActiveButHide"},
                      E{ListState::Inactive, "Inactive"}};
}

/// Slides the owned-furniture panel between its places and tells whether a screen box lies over it.
class ListController : public engine::Component {
public:
    static void Describe(engine::Type<ListController>& type);

    void Configure(engine::Ref<engine::Camera> uiCamera);
    void SetListToState(ListState state);
    // Screen pixels; depth is ignored and touching edges overlap.
    bool IsScreenBoundsOverlapping(const engine::Bounds& bounds) const;
    void Show(bool) {}

    // True once the show move has completed, false as soon as the panel leaves.
    bool IsOnScreen = false;
    ListState State() const { return _state; }
    engine::Event<> OnIsOnScreenChanged;

private:
    void OnMade() override;
    void OnDestroy() override;
    void OnToggled(bool on);
    void SetToggle(bool on);
    void MoveTo(const engine::Ref<engine::Transform>& pivot, float delay, bool reachedOnScreen);
    engine::Vector3 ToScreen(engine::Vector3 world) const;

    engine::Ref<engine::Toggle> _listToggle;
    engine::Ref<ToggleImage> _listToggleImage;
    engine::Ref<engine::RectTransform> _uiRect;
    engine::Ref<engine::Transform> _uiOnPivot;
    engine::Ref<engine::Transform> _uiOnButHidePivot;
    engine::Ref<engine::Transform> _uiOffPivot;
    engine::Ref<engine::Transform> _uiLeftEdgePivot;
    // Units of the panel's parent per second.
    float _uiMoveSpeed = 2000.0f;
    engine::Ref<engine::Camera> _uiCamera;
    // Seconds before the show move starts.
    float _uiPresentDelay = 0.0f;
    ListState _state = ListState::Inactive;
    JX::Common::TweenCache _tweenCache;
};

} // namespace QV::Brel::Kivo::HouseDesigner
