#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "framework/kernel/SingleBehaviour.h"
#include "items/factory/IFurnitureTemplate.h"

namespace QV::Brel::Kivo::HouseDesigner {

struct FurnitureReference;
class FurnitureColliderBase;

/// The home scene's cache of loaded catalogue wrappers and its pool of stand-in boxes for dragged pieces' spots.
class HouseDesignerContext
    : public JX::FromBrel::Utils::SingleBehaviour<
          HouseDesignerContext,
          JX::FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<HouseDesignerContext>> {
public:
    static void Describe(engine::Type<HouseDesignerContext>& type);

    static constexpr std::string_view ClassName = "HouseDesignerContext";

    engine::Ref<FurnitureColliderBase> ObtainFurnitureColliderPlaceholder();
    void ReturnFurnitureColliderPlaceholder(FurnitureColliderBase& placeholder);
    // The wrapper of the row, cached by its path; none, logged and reported, when it is missing (tried again next
    // time). A kind beyond the known ones throws.
    std::shared_ptr<IFurnitureTemplate> LoadFurnitureTemplate(const FurnitureReference& reference);

    const std::vector<engine::Ref<FurnitureColliderBase>>& IdlePlaceholders() const { return _placeholders; }

private:
    engine::Asset<engine::Template> _furnitureColliderPlaceholderTemplate;
    std::vector<engine::Ref<FurnitureColliderBase>> _placeholders;
    std::map<std::string, std::shared_ptr<IFurnitureTemplate>> _loadedFurnitureTemplates;
};

} // namespace QV::Brel::Kivo::HouseDesigner
