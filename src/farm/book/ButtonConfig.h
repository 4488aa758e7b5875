#pragma once

#include <string>

namespace MyGame::Farm {

/// What one button of the collection book shows; each collection says it in a config of its own.
struct ButtonConfig {
    virtual ~ButtonConfig() = default;
};

/// A plant's button: the plant it stands for.
struct UIPlantCollectionButtonConfig : ButtonConfig {
    explicit UIPlantCollectionButtonConfig(std::string plantName) : PlantName(std::move(plantName)) {}

    std::string PlantName;
};

} // namespace MyGame::Farm
