#pragma once

#include <optional>
#include <string_view>

#include "engine/graph/StateMachineGraph.h"

namespace MyGame::Farm {
class PlantLand;
}

namespace MyGame::Graphs {

/// The state machine of a plot: empty, sown and thirsty, growing, ripe, and being harvested. It picks its state
/// when the plot has read its record, reports every state to the plot, sows on a seed, waters on the can and
/// shows growth every frame while the plant grows. Events that reach the plot's event collider are handled as if
/// raised on the plot.
class PlantLandGraph : public engine::StateMachineGraph {
public:
    static void Describe(engine::Type<PlantLandGraph>&) {}

    static constexpr std::string_view Idle = "Idle";
    static constexpr std::string_view WaitingForSeed = "WaitingForSeed";
    static constexpr std::string_view WaitingForWater = "WaitingForWater";
    static constexpr std::string_view PlantGrowing = "PlantGrowing";
    static constexpr std::string_view ReadyToHarvest = "ReadyToHarvest";
    static constexpr std::string_view ConfirmHarvest = "ConfirmHarvest";
    // Seconds a ripe plant keeps ticking, so that one last tick shows it ripe with its sound.
    static constexpr float LastTickSeconds = 1.05f;

protected:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    MyGame::Farm::PlantLand* Land() const;
    void ChooseStateFromRecord();
    void Report(std::string_view state);
    void Grow();

    // Engine time at which the plant was first seen ripe while growing.
    std::optional<double> _ripeSince;
    bool _relaying = false;
};

} // namespace MyGame::Graphs
