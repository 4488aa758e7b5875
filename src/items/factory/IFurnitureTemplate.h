#pragma once

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "items/factory/FurnitureReferenceType.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// What the house designer loads for a catalogue row: the wrapper of a piece's, item's or pattern's template.
class IFurnitureTemplate {
public:
    virtual ~IFurnitureTemplate() = default;
    virtual FurnitureReferenceType GetFurnitureReferenceType() const = 0;
    // The entity template to instantiate; none for kinds that are not instantiated.
    virtual std::shared_ptr<engine::Template> GetTemplate() const = 0;
    // The wrapper asset itself.
    virtual engine::DataAsset& GetObject() = 0;
};

} // namespace QV::Brel::Kivo::HouseDesigner
