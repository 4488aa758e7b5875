#pragma once

namespace QV::Brel::Kivo::HouseDesigner {

/// Calls on the house designer's UI that are safe to make from anywhere, also where there is none.
struct HouseDesignerHelper {
    static void TryToggleEditModeButton(bool on);
};

} // namespace QV::Brel::Kivo::HouseDesigner
