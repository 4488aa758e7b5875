/*
 * Registers the page animations and supplies the plain one, which ignores `snap`. Its hide is
 * immediate, so `onComplete` runs before DoHide returns, with the entity already inactive.
 */
#include "shell/pages/UIPageAnimBase.h"

namespace JX::Shell {

void UIPageAnimBase::Describe(engine::Type<UIPageAnimBase>&) {}

void UISimplePageAnimComp::Describe(engine::Type<UISimplePageAnimComp>& type) {
    type.Base<UIPageAnimBase>();
}

void UISimplePageAnimComp::DoShow(bool) {
    GetEntity().SetActive(true);
}

void UISimplePageAnimComp::DoHide(bool, std::function<void()> onComplete) {
    GetEntity().SetActive(false);
    if (onComplete) onComplete();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIPageAnimBase)
ENGINE_REGISTER(JX::Shell::UISimplePageAnimComp)
