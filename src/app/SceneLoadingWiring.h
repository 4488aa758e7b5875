#pragma once

namespace gorb {

// Lets the scene layer ask whether a scene change is under way, and make sure each scene has its music.
void WireSceneLoading();

} // namespace gorb
