#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on; unless switching off is allowed, the one that is on cannot be turned off
/// by itself.
class ToggleGroup : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns every other toggle off, raising their change events only when `notify`.
    void TurnedOn(Toggle& toggle, bool notify);

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

} // namespace engine
