/*
 * Checks the button's guide message whenever the cool-down lets a frame through, and keeps the
 * animator's shaking flag on while that message is unfinished.
 */
#include "shell/guide/tutorial/GuideButtonHintHelper.h"

#include "engine/reflect/Registry.h"
#include "shell/guide/tutorial/GuideManager.h"

namespace JX::Shell {

void GuideButtonHintHelper::Describe(engine::Type<GuideButtonHintHelper>& type) {
    type.Field("_targetGuide", &GuideButtonHintHelper::_targetGuide);
}

void GuideButtonHintHelper::OnMade() {
    _animator = GetComponent<engine::Animator>();
}

void GuideButtonHintHelper::OnUpdate() {
    if (!_coolDown.Tick()) return;
    // Set again on each check, so the shaking may go on for up to about five seconds after the
    // message is finished.
    if (_animator) _animator->SetBool(ShakingBool, !GuideManager::HasCompleteGuide(_targetGuide));
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::GuideButtonHintHelper)
