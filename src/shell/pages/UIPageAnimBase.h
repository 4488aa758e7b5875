#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace JX::Shell {

/// How a page appears and goes away.
class UIPageAnimBase : public engine::Component {
public:
    static void Describe(engine::Type<UIPageAnimBase>& type);

    // Makes the page visible; `snap` skips the animation.
    virtual void DoShow(bool snap) = 0;
    // Makes the page invisible and calls `onComplete`, when given, once that is done.
    virtual void DoHide(bool snap, std::function<void()> onComplete) = 0;
};

/// Shows and hides the page by switching its entity on and off, at once.
class UISimplePageAnimComp : public UIPageAnimBase {
public:
    static void Describe(engine::Type<UISimplePageAnimComp>& type);

    void DoShow(bool snap) override;
    void DoHide(bool snap, std::function<void()> onComplete) override;
};

} // namespace JX::Shell
