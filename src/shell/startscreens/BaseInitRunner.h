#pragma once

#include "engine/animation/Animator.h"
#include "shell/startup/RunnerBase.h"

namespace JX::Shell {

/// Loads the user settings and brings localisation up; done once the language is chosen.
class BaseInitRunner : public RunnerBase {
public:
    static void Describe(engine::Type<BaseInitRunner>& type);
    bool ShouldRun(const RunnerConfig&) override { return true; }

protected:
    void OnRun() override;
};

/// A step left for the icon's animation; it completes at once.
class IconFadingRunner : public RunnerBase {
public:
    static void Describe(engine::Type<IconFadingRunner>& type);
    bool ShouldRun(const RunnerConfig&) override { return true; }

protected:
    void OnRun() override { CompleteRunner(); }

private:
    // The icon the step is named after; the scene plays it.
    engine::Ref<engine::Animator> _animator;
};

} // namespace JX::Shell
