#pragma once

#include "shell/startup/RunnerBase.h"

namespace JX::Shell {

/// Opens the databases, loads the player record and, once per process, brings the game's modules up. On a reload
/// after choosing the cloud copy it rebuilds the record from that copy instead. A record or a database that cannot
/// be read ends the start, saying why.
class GorbLoadDataRunner : public RunnerBase {
public:
    static void Describe(engine::Type<GorbLoadDataRunner>& type);

    static constexpr std::string_view ClassName = "GorbLoadDataRunner";

    bool ShouldRun(const RunnerConfig&) override { return true; }
    bool SkipForReload() const override { return false; }

protected:
    void OnRun() override;

private:
    void OnDatabaseLaunched();
};

} // namespace JX::Shell
