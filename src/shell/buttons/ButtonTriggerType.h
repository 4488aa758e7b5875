#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace JX::Shell {

/// Which pointer event a bar button is meant to answer first.
enum class ButtonTriggerType { OnPointerDown = 0, OnPointerUp = 1, OnBeginDrag = 2, OnEndDrag = 3 };
constexpr auto Describe(ButtonTriggerType) {
    using E = engine::EnumName<ButtonTriggerType>;
    return std::array{E{ButtonTriggerType::OnPointerDown, "OnPointerDown"},
                      E{ButtonTriggerType::OnPointerUp, "OnPointerUp"},
                      E{ButtonTriggerType::OnBeginDrag, "OnBeginDrag"}, E{ButtonTriggerType::OnEndDrag, "OnEndDrag"}};
}

} // namespace JX::Shell
