#pragma once

#include <optional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "items/components/ItemComp.h"
#include "items/components/ToggleableImpl.h"
#include "scene/kernel/IInitializeable.h"

namespace QV::Brel::Core {

/// Shakes parts of an item (a salt shaker, a rattling lid): switched on it shakes without end, switched off it
/// stops and puts the parts back; a single shake dies away by itself.
class ItemCompShaking : public ItemComp, public IInitializeable, public IToggleable {
public:
    static void Describe(engine::Type<ItemCompShaking>& type);

    // Seconds of one loop of the endless shake.
    static constexpr float ShakingDuration = 1.0f;

    void Initialize() override;
    void Shake(bool isShaking);
    // Keeps the values for later shakes; the switch stays as it is.
    void ShakeWithParameters(float strength, int vibrato, float randomness, bool resetPosition);
    void ShakeOnce(float duration) { ShakeOnce(duration, 1.0f); }
    void ShakeOnce(float duration, float strengthAmplify);
    void ResetPosition();

    ToggleValueChangedEvent& OnValueChanged() override { return _impl.OnValueChanged(); }
    bool IsOn() const override { return _impl.IsOn(); }
    void Toggle() override { _impl.Toggle(); }
    void ForceToggle(bool isOn) override { _impl.ForceToggle(isOn); }
    void ForceToggleNoEvent(bool isOn) override { _impl.ForceToggleNoEvent(isOn); }
    void ForceToggleAndRaiseEvent(bool isOn) override { _impl.ForceToggleAndRaiseEvent(isOn); }

    // World units.
    float strength = 1.0f;
    int vibrato = 10;
    // Degrees of spread of the shake's directions.
    float randomness = 90.0f;
    bool resetPosition = true;
    // Absent in content: the item's own transform shakes.
    std::optional<std::vector<engine::Ref<engine::Transform>>> shakingTransforms;

private:
    // Ready also when no initialisation tree lists it; a second Initialize is harmless.
    void OnMade() override { Initialize(); }
    void OnDestroy() override;
    void ShakeOnceForMethod(float duration) { ShakeOnce(duration); }

    ToggleableImpl _impl;
    std::vector<engine::Vector3> _cachedInitialPositions;
};

} // namespace QV::Brel::Core
