#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace JX::Shell {

/// Rebuilds a layout one frame after the language changed, so that its containers fit the new texts.
class LocalizeLayoutForceUpdateComp : public engine::Component {
public:
    static void Describe(engine::Type<LocalizeLayoutForceUpdateComp>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLocaleChanged(const std::string& code);
    // The labels take the new texts this frame; the layout is rebuilt on the next.
    void ScheduleRefresh();

    engine::Ref<engine::RectTransform> _updateLayoutTarget;
};

} // namespace JX::Shell
