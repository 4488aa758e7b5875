#pragma once

namespace JX::Shell {

// Forgets what the services' side of the shell keeps for the process (the chosen cloud copy, the ad service, the
// analytics session), as a new process starts without it.
void ForgetServicesOfProcess();

} // namespace JX::Shell
