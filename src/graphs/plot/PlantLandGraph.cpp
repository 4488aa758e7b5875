/*
 * Runs a plot as a state machine whose choices rest on the plot's own record. Build wires the
 * states to their events: the data load event leads from Idle to the state the record calls for,
 * and seeds, water, frame updates and harvest events move it on from there. While enabled, the
 * graph also relays events from the plot's receiver to its own entity, where the same handlers
 * meet them.
 */
#include "graphs/plot/PlantLandGraph.h"

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/graph/GraphEvents.h"
#include "engine/graph/ScriptMachine.h"
#include "farm/land/PlantConstants.h"
#include "farm/land/PlantEventReceiver.h"
#include "farm/land/PlantLand.h"
#include "graphs/plot/GraphUpdateEvent.h"

namespace MyGame::Graphs {

using MyGame::Farm::PlantConstants;
using MyGame::Farm::PlantLand;
using MyGame::Farm::PlantState;

namespace {

// Translates a state name into the plot's own enum. A name not listed, such as Idle, comes out as
// WaitingForSeed.
PlantState StateOf(std::string_view name) {
    if (name == PlantLandGraph::WaitingForWater) return PlantState::WaitingForWater;
    if (name == PlantLandGraph::PlantGrowing) return PlantState::PlantGrowing;
    if (name == PlantLandGraph::ReadyToHarvest) return PlantState::ReadyToHarvest;
    if (name == PlantLandGraph::ConfirmHarvest) return PlantState::ConfirmHarvest;
    return PlantState::WaitingForSeed;
}

} // namespace

// Looked up on each call and not kept. The result is null when no plot is found, so callers check
// it.
PlantLand* PlantLandGraph::Land() const {
    engine::Ref<PlantLand> land = Self().GetComponentInParent<PlantLand>(true);
    return land.Get();
}

void PlantLandGraph::Build() {
    const std::string dataLoad(PlantLand::OnPlantDataLoad);
    const std::string seed(PlantConstants::SeedEvent);
    const std::string water(PlantConstants::WaterEvent);
    const std::string confirm(PlantConstants::ConfirmHarvestEvent);
    const std::string finish(PlantConstants::FinishHarvestAndChangeToEmptyStateEvent);
    const std::string update(GraphUpdateEvent::OnUpdateEvent);
    // Shared by the states that may be chosen anew when the record is loaded again.
    auto chooseState = [this](std::span<const engine::Value>) { ChooseStateFromRecord(); };

    // Until the plot has looked its record up.
    AddState(std::string(Idle)).On(dataLoad, chooseState);

    AddState(std::string(WaitingForSeed))
        .OnEnter([this] { Report(WaitingForSeed); })
        .On(dataLoad, chooseState)
        .On(seed, [this](std::span<const engine::Value> arguments) {
            PlantLand* land = Land();
            if (!land || arguments.empty() || !arguments[0].Is<std::string>()) return;
            land->AddSeedToSlot(arguments[0].Get<std::string>());
            // The plot decides whether the seed takes. If it still has no plant after the call,
            // the state stays and another seed can be tried.
            if (land->HasPlant()) GoTo(WaitingForWater);
        });

    AddState(std::string(WaitingForWater))
        .OnEnter([this] { Report(WaitingForWater); })
        .On(dataLoad, chooseState)
        .On(water, [this](std::span<const engine::Value>) {
            PlantLand* land = Land();
            if (!land || !land->HasPlant()) return;
            // Both calls come before GoTo, so the report made on entering PlantGrowing finds the
            // plot already watered.
            land->MartWateredAndStartGrowing();
            land->WaterPlant();
            GoTo(PlantGrowing);
        });

    AddState(std::string(PlantGrowing))
        .OnEnter([this] {
            // A time left over from an earlier plant would make the wait in Grow look finished at
            // once for a plant that is ripe on its first tick.
            _ripeSince.reset();
            Report(PlantGrowing);
        })
        .On(dataLoad, chooseState)
        .On(water,
            [this](std::span<const engine::Value>) {
                // More water during growth goes to the plot, but the state does not change.
                if (PlantLand* land = Land()) land->WaterPlant();
            })
        .On(update, [this](std::span<const engine::Value>) { Grow(); });

    AddState(std::string(ReadyToHarvest))
        .OnEnter([this] { Report(ReadyToHarvest); })
        .On(dataLoad, chooseState)
        .Transition(confirm, std::string(ConfirmHarvest));

    // The harvest panel owns the plot until its stamp lands; a resume meanwhile must not move it.
    AddState(std::string(ConfirmHarvest))
        .OnEnter([this] { Report(ConfirmHarvest); })
        .Transition(finish, std::string(WaitingForSeed));

    SetInitial(Idle);
}

void PlantLandGraph::OnEnable() {
    PlantLand* land = Land();
    if (!land) return;
    engine::Ref<MyGame::Farm::PlantEventReceiver> receiver =
        land->GetEntity().GetComponentInChildren<MyGame::Farm::PlantEventReceiver>(true);
    if (!receiver) return;
    // The can and the seed reach the plot through its event collider; pass what arrives there on to this graph.
    receiver->OnReceived.Add(&Machine(), [this](std::string name, std::vector<engine::Value> arguments) {
        // If raising the event makes the receiver fire again, the nested call is dropped, since
        // passing it on could go round without end. The flag is cleared after the raise, so the
        // next separate event gets through.
        if (_relaying) return;
        _relaying = true;
        engine::GraphEvents::RaiseWith(engine::Ref<engine::Entity>(&Self()), name, arguments);
        _relaying = false;
    });
}

void PlantLandGraph::OnDisable() {
    PlantLand* land = Land();
    if (!land) return;
    // The machine is the key the handler was added under, so it must be the same here. Without the
    // removal the receiver would keep calling a handler that captures this graph.
    if (auto receiver = land->GetEntity().GetComponentInChildren<MyGame::Farm::PlantEventReceiver>(true))
        receiver->OnReceived.RemoveAll(&Machine());
}

// Entering a state reports it, also when the same state is chosen again at a resume, so the plant and the UI
// show the settled record.
void PlantLandGraph::ChooseStateFromRecord() {
    // The tests run in the order of a plant's life, and the first step not yet done decides. A
    // plant that is watered but not ripe passes the first two tests and lands in PlantGrowing; one
    // that is also ripe goes to ReadyToHarvest.
    PlantLand* land = Land();
    if (!land || !land->HasPlant())
        GoTo(WaitingForSeed);
    else if (!land->HasBeenWatered())
        GoTo(WaitingForWater);
    else if (!land->HasRipened())
        GoTo(PlantGrowing);
    else
        GoTo(ReadyToHarvest);
}

void PlantLandGraph::Report(std::string_view state) {
    if (PlantLand* land = Land()) PlantLand::ChangeCurrentLandStateAndTryUpdateUI(*land, StateOf(state));
}

void PlantLandGraph::Grow() {
    PlantLand* land = Land();
    if (!land) return;
    // Progress is brought up to date first, so the tests below judge this frame's plant.
    land->UpdateProgress();
    if (!land->HasPlant()) return;
    if (!land->HasRipened()) {
        // A plant that is not ripe, or no longer ripe, starts the wait from the beginning.
        _ripeSince.reset();
        return;
    }
    const double now = engine::Time::GameTime();
    if (!_ripeSince) _ripeSince = now;
    // A plant first seen ripe at 10.0 still ticks at 10.5, as 0.5 is below 1.05, and moves on at
    // 11.1, as 1.1 is not.
    if (now - *_ripeSince >= LastTickSeconds) GoTo(ReadyToHarvest);
}

} // namespace MyGame::Graphs

ENGINE_REGISTER(MyGame::Graphs::PlantLandGraph)
