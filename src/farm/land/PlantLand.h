#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/time/TimeSpan.h"
#include "farm/land/PlantState.h"
#include "farm/records/LandData.h"
#include "framework/helpers/CoolDown.h"
#include "scene/kernel/IInitializeable.h"

namespace engine {
class Entity;
class Transform;
} // namespace engine

namespace QVCommon {
struct QVRaycastHit;
}

namespace QV::Brel::Core {
class KeyValueSaveDataExtContainer;
class ObjectTappable;
class SaveableObjectStatic;
} // namespace QV::Brel::Core

namespace MyGame::Farm {

class LandColorController;
class Plant;
class PlantEventReceiver;
struct PlantConfig;

/// One plot of soil in the farm: it keeps its plant's saved record, the plant object standing on it and its soil,
/// and offers its state graph the steps of sowing, watering, growing and harvesting.
class PlantLand : public engine::Component, public QV::Brel::Core::IInitializeable {
public:
    using LandData = Data::LandData;

    static void Describe(engine::Type<PlantLand>& type);

    static constexpr std::string_view ClassName = "PlantLand";
    // Raised on the state graph once the plot's record was looked up, at start and at each resume.
    static constexpr std::string_view OnPlantDataLoad = "OnPlantDataLoad";

    PlantState CurrentState = PlantState::WaitingForSeed;

    // The scene's initialisation; does nothing outside play.
    void Initialize() override;

    // Identity and record.
    QV::Brel::Core::SaveableObjectStatic* ObjectStatic() const;
    // The text form of the plot's scene-object id, the key of its record; empty when the plot has no id.
    std::string CurrentLandID() const;
    // The plot's record: the saved one while it is in the list, else the last one the plot held (a harvested
    // record stays readable), else none. The pointer lasts until the saved list next changes.
    LandData* GetLandData();
    const LandData* GetLandData() const;
    void SetLandData(const LandData& data);
    // A record of this plot is in the saved list.
    bool HasPlant() const;
    bool HasBeenWatered() const;
    float WaterHumidity() const;
    bool HasRipened() const;
    float GetProgress() const;
    engine::TimeSpan LeftTimeSpan() const;
    // The table row of the record's plant, or none.
    const PlantConfig* GetPlantConfig() const;
    Plant* CurrentPlant() const;
    LandColorController* ColorController() const;
    engine::Entity* StateMachineEntity() const;

    // Steps the state graph calls.
    Plant* AddSeedToSlot(std::string seedGuid);
    void MartWateredAndStartGrowing();
    void WaterPlant();
    void UpdateProgress();
    void ForceUpdatePlantVisual();
    static void ChangeCurrentLandStateAndTryUpdateUI(PlantLand& plantLand, PlantState newState);
    static void PlayHarvestEffect(PlantLand&) {}

    // Steps other parts of the farm call.
    void SetLandActive(bool on);
    void ToggleLandOverlapWithOutlineState(bool on);
    void ChangeToHarvestingState();
    // Commits the harvest: the collection gains the plant, the record leaves the saved list and the plant object
    // goes. Does nothing without a saved record, so a repeat cannot count twice.
    void ConfirmHarvest();
    void FinishHarvestAndChangeToEmptyState();

    // Load and save.
    void SavePlantData();
    void WillSave(QV::Brel::Core::KeyValueSaveDataExtContainer& container);
    void OnLoad(QV::Brel::Core::KeyValueSaveDataExtContainer&) {}
    void HandleOnAppPause(bool paused);
    void LoadDataAndUpdatePlantVisual();
    Plant* ApplyDataVisual(const LandData& data);

    // Focus of the farm.
    void OnPlantLandFocused(PlantLand* focusingLand);
    void OnStopPlantLandFocused();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTouchDown(QVCommon::QVRaycastHit hit);
    void UpdateLandTint(float humid);

    engine::Ref<QV::Brel::Core::ObjectTappable> _objectTappable;
    engine::Ref<engine::Transform> _plantSlot;
    engine::Ref<PlantEventReceiver> _plantEventReceiver;
    // The entity of the plot's state graph, on which the plot raises its events.
    engine::Ref<engine::Entity> _fsm;
    engine::Ref<QV::Brel::Core::SaveableObjectStatic> _objectStatic;
    engine::Ref<LandColorController> _landColorController;
    JX::Common::CoolDown _updateCoolDown{1.0f};
    engine::Ref<Plant> _currentPlant;
    // Humidity added per second of pouring.
    float _waterSpeed = 0.1f;
    // The record last held, read while it is no longer in the saved list.
    std::optional<LandData> _landData;
    bool _initialized = false;
};

} // namespace MyGame::Farm
