#include "house_designer/designer/HouseDesignerHelper.h"

namespace QV::Brel::Kivo::HouseDesigner {

void HouseDesignerHelper::TryToggleEditModeButton(bool) {}

} // namespace QV::Brel::Kivo::HouseDesigner
