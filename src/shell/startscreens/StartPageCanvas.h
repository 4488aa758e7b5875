#pragma once

#include "engine/core/Entity.h"
#include "engine/ui/Canvas.h"

namespace JX::Shell {

// A start page is a canvas of its own, apart from the step: showing it turns its object on.
inline void ToggleStartPage(const engine::Ref<engine::Canvas>& canvas, bool on) {
    if (canvas) canvas->GetEntity().SetActive(on);
}

} // namespace JX::Shell
