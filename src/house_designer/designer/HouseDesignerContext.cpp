#include "house_designer/designer/HouseDesignerContext.h"

#include "house_designer/catalogue/FurnitureReference.h"
#include "house_designer/placement/FurnitureColliderBase.h"

namespace QV::Brel::Kivo::HouseDesigner {

void HouseDesignerContext::Describe(engine::Type<HouseDesignerContext>& type) {
    type.Base<engine::Component>().Field("_furnitureColliderPlaceholderTemplate",
                                         &HouseDesignerContext::_furnitureColliderPlaceholderTemplate);
}

engine::Ref<FurnitureColliderBase> HouseDesignerContext::ObtainFurnitureColliderPlaceholder() {
    return {};
}
void HouseDesignerContext::ReturnFurnitureColliderPlaceholder(FurnitureColliderBase&) {}
std::shared_ptr<IFurnitureTemplate> HouseDesignerContext::LoadFurnitureTemplate(const FurnitureReference&) {
    return nullptr;
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::HouseDesignerContext)
