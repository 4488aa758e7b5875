/*
 * Schedules a rebuild of the target layout when enabled and after each language change heard while
 * enabled. Both paths share ScheduleRefresh, which puts the work off to the next frame.
 */
#include "shell/locale/LocalizeLayoutForceUpdateComp.h"

#include "engine/locale/Languages.h"
#include "engine/ui/LayoutSource.h"
#include "framework/helpers/RoutineExtensions.h"

namespace JX::Shell {

void LocalizeLayoutForceUpdateComp::Describe(engine::Type<LocalizeLayoutForceUpdateComp>& type) {
    type.Field("_updateLayoutTarget", &LocalizeLayoutForceUpdateComp::_updateLayoutTarget);
}

void LocalizeLayoutForceUpdateComp::OnEnable() {
    if (engine::Languages::Installed())
        engine::Languages::Active().OnChanged.Add(this, &LocalizeLayoutForceUpdateComp::OnLocaleChanged);
    ScheduleRefresh();
}

void LocalizeLayoutForceUpdateComp::OnDisable() {
    if (engine::Languages::Installed())
        engine::Languages::Active().OnChanged.Remove(this, &LocalizeLayoutForceUpdateComp::OnLocaleChanged);
}

void LocalizeLayoutForceUpdateComp::OnLocaleChanged(const std::string&) {
    ScheduleRefresh();
}

void LocalizeLayoutForceUpdateComp::ScheduleRefresh() {
    // The callback runs a frame later, when this component or its target may be gone, so it holds
    // a reference and tests both before the rebuild. Without a target nothing happens.
    engine::Ref<LocalizeLayoutForceUpdateComp> self(this);
    FromBrel::Utils::RoutineExtensions::ExecuteNextFrame(*this, [self] {
        if (self && self->_updateLayoutTarget) engine::LayoutRebuilder::ForceRebuild(*self->_updateLayoutTarget);
    });
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::LocalizeLayoutForceUpdateComp)
