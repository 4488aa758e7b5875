#pragma once

namespace gorb {

// Lets the scene layer reach what already stands beside it: the game clock, the scene root's loading flag for the
// tracker's saves, the root's scene-initialised list and its rooms for the camera, and the tracker for a scene
// opened on its own.
void WireSceneLayer();

} // namespace gorb
