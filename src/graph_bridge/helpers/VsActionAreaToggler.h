#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "scene/saveable/ObjectState.h"

namespace QV::Brel::Core {
class ActionArea;
}

namespace QV::Brel::Core::VisualScripting {

/// Puts a set of action areas into one state at once, for graphs; with children, what the areas hold follows.
class VsActionAreaToggler : public engine::Component {
public:
    static void Describe(engine::Type<VsActionAreaToggler>& type);

    static constexpr std::string_view ClassName = "VsActionAreaToggler";

    // Any value but the three states does nothing.
    void ToggleArea(ObjectState state);
    void ToggleAreaActive() { ToggleAll(ObjectState::Active); }
    void ToggleAreaInActive() { ToggleAll(ObjectState::InActive); }
    void ToggleAreaInActiveAndHiding() { ToggleAll(ObjectState::InActiveAndHiding); }

    void SetAreas(std::vector<engine::Ref<ActionArea>> areas) { _areas = std::move(areas); }

private:
    // An empty entry is logged and skipped.
    void ToggleAll(ObjectState state);

    std::vector<engine::Ref<ActionArea>> _areas;
    bool _withChildren = true;
};

} // namespace QV::Brel::Core::VisualScripting
