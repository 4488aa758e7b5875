/*
 * Describes and registers the plant definition asset, whose one described field, the inherited
 * `Template`, refers to the plant's template.
 */
#include "farm/plants/PlantDefinition.h"

#include "engine/reflect/Codec.h"
#include "engine/reflect/Registry.h"
#include "farm/plants/Plant.h"

namespace MyGame::Farm {

void PlantDefinition::Describe(engine::Type<PlantDefinition>& type) {
    type.Base<engine::DataAsset>().Field("Template", &PlantDefinition::Template);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::PlantDefinition)
