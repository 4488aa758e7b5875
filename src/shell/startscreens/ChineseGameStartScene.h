#pragma once

#include "engine/ui/Canvas.h"
#include "shell/startup/RunnerBase.h"

namespace JX::Shell {

/// The regional notice of builds for the Chinese market: shown, and left up while the start goes on.
class ChineseGameStartScene : public RunnerBase {
public:
    static void Describe(engine::Type<ChineseGameStartScene>& type);

    // An iOS build in Simplified Chinese, or any TapTap build.
    bool ShouldRun(const RunnerConfig&) override;

protected:
    void OnRun() override;

private:
    engine::Ref<engine::Canvas> _canvas;
};

} // namespace JX::Shell
