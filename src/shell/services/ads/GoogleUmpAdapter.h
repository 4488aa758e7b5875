#pragma once

#include <string_view>

#include "engine/async/Task.h"
#include "shell/startup/RunnerBase.h"

namespace JX::Shell {

/// The start step that asks for consent to ads once per installation; it always completes, and after an error
/// it asks again at the next start.
class GoogleUmpAdapter : public RunnerBase {
public:
    static void Describe(engine::Type<GoogleUmpAdapter>& type);

    static constexpr std::string_view ClassName = "GoogleUmpAdapter";
    static constexpr std::string_view ConsentInfoKey = "ConsentInfoKey";

    bool ShouldRun(const RunnerConfig& runnerConfig) override;

protected:
    void OnRun() override;

private:
    engine::Task<void> AskAndComplete();
};

} // namespace JX::Shell
