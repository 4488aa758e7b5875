/*
 * Keeps what edit mode uses again and again: placeholder colliders in a pool and loaded templates
 * in a map keyed by path. A caller takes a placeholder, which comes from the pool or is
 * instantiated under this entity, and hands it back to be switched off for reuse. Template
 * requests look in the map first, then load from resources as the kind the reference names; a
 * failed load leaves no entry.
 */
#include "house_designer/designer/HouseDesignerContext.h"

#include <stdexcept>

#include "engine/core/Entity.h"
#include "house_designer/catalogue/FurnitureReference.h"
#include "house_designer/catalogue/PatternTemplate.h"
#include "house_designer/placement/FurnitureColliderBase.h"
#include "items/factory/ItemFactory.h"
#include "scene/kernel/GameLogger.h"
#include "shell/services/analytics/MyAnalyticsManager.h"

namespace QV::Brel::Kivo::HouseDesigner {

void HouseDesignerContext::Describe(engine::Type<HouseDesignerContext>& type) {
    type.Base<engine::Component>().Field("_furnitureColliderPlaceholderTemplate",
                                         &HouseDesignerContext::_furnitureColliderPlaceholderTemplate);
}

engine::Ref<FurnitureColliderBase> HouseDesignerContext::ObtainFurnitureColliderPlaceholder() {
    // The box returned last is taken first. A ref whose box is gone is dropped and the next one
    // tried, so a pool of dead refs empties itself and falls through to making a new box.
    while (!_placeholders.empty()) {
        engine::Ref<FurnitureColliderBase> pooled = _placeholders.back();
        _placeholders.pop_back();
        if (!pooled) continue;
        pooled->GetEntity().SetActive(true);
        return pooled;
    }
    if (!_furnitureColliderPlaceholderTemplate) {
        Core::GameLogger::LogError(ClassName, "no placeholder template", &GetEntity());
        return {};
    }
    engine::Entity& made = engine::Instantiate(*_furnitureColliderPlaceholderTemplate, &GetEntity());
    engine::Ref<FurnitureColliderBase> placeholder = made.GetComponent<FurnitureColliderBase>();
    // The instance is of no use without its collider and is destroyed; the caller gets the empty
    // ref and must check for it.
    if (!placeholder) {
        Core::GameLogger::LogError(ClassName, "the placeholder template has no furniture collider", &GetEntity());
        engine::Runtime::Destroy(made);
    }
    return placeholder;
}

// Return a box once per take: the pool does not look for duplicates, and a second entry would hand
// the same box to two callers.
void HouseDesignerContext::ReturnFurnitureColliderPlaceholder(FurnitureColliderBase& placeholder) {
    placeholder.GetEntity().SetActive(false);
    _placeholders.emplace_back(&placeholder);
}

std::shared_ptr<IFurnitureTemplate> HouseDesignerContext::LoadFurnitureTemplate(const FurnitureReference& reference) {
    const std::string& path = reference.ResourcePath;
    if (auto cached = _loadedFurnitureTemplates.find(path); cached != _loadedFurnitureTemplates.end())
        return cached->second;
    // The folder prefix serves the load alone; the map key, the log and the report use the bare
    // path.
    const std::string resource = Core::ItemFactory::ReferenceFolder + path;
    std::shared_ptr<IFurnitureTemplate> loaded;
    switch (reference.ReferenceType) {
    case FurnitureReferenceType::StaticObject:
        loaded = engine::Resources::TryLoad<Core::FurnitureTemplate>(resource);
        break;
    case FurnitureReferenceType::ItemDraggable:
        loaded = engine::Resources::TryLoad<Core::ItemDraggableTemplate>(resource);
        break;
    case FurnitureReferenceType::Pattern: loaded = engine::Resources::TryLoad<PatternTemplate>(resource); break;
    default: throw std::out_of_range("furniture reference type " + std::to_string(int(reference.ReferenceType)));
    }
    if (!loaded) {
        Core::GameLogger::LogError(ClassName, "cannot load " + path, &GetEntity());
        JX::Shell::MyAnalyticsManager::Record_MissingFurniture(path);
        return nullptr;
    }
    _loadedFurnitureTemplates.emplace(path, loaded);
    return loaded;
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::HouseDesignerContext)
