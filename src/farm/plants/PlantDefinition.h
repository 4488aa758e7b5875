#pragma once

#include "engine/assets/Resources.h"
#include "items/factory/StaticObjectReference.h"

namespace MyGame::Farm {

class Plant;

/// Empty base of the farm's definition assets.
class DefinitionBase : public engine::DataAsset {};

/// Names the template of one plant; a plant row's `TemplatePath` points at one of these.
class PlantDefinition : public QV::Brel::Core::StaticObjectReference<Plant> {
public:
    static void Describe(engine::Type<PlantDefinition>& type);
};

} // namespace MyGame::Farm
