#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "house_designer/catalogue/PatternReference.h"
#include "items/factory/IFurnitureTemplate.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// The wrapper of a pattern row: its pictures with how often they repeat and their tint. Nothing is instantiated.
class PatternTemplate : public PatternReference, public IFurnitureTemplate {
public:
    static void Describe(engine::Type<PatternTemplate>& type);

    FurnitureReferenceType GetFurnitureReferenceType() const override { return FurnitureReferenceType::Pattern; }
    std::shared_ptr<engine::Template> GetTemplate() const override { return nullptr; }
    engine::DataAsset& GetObject() override { return *this; }

    // How much smaller than its own size the picture repeats over a painted surface: 1 shows it at its size.
    engine::Vector2 Tiling = {3.0f, 3.0f};
    engine::Color PatternColor = engine::Color::White();
};

} // namespace QV::Brel::Kivo::HouseDesigner
