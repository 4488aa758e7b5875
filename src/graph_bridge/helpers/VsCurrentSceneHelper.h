#pragma once

namespace QV::Brel::Core::VisualScripting {

/// Which playable scene runs, for graphs: the home is the scene with a house designer.
struct VsCurrentSceneHelper {
    static bool IsHouseDesignerSceneCurrently();
    static bool IsFarmSceneCurrently() { return !IsHouseDesignerSceneCurrently(); }
};

} // namespace QV::Brel::Core::VisualScripting
