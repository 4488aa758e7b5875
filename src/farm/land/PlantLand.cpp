/*
 * Runs one plot from sowing through growth to harvest, keyed by the id of its saveable object. The
 * row in PlantSaveManager is the live record; `_landData` is the plot's own copy, which answers
 * when there is no row, as after a harvest. `Initialize` loads the record, shows the plant and
 * hooks the save container. The state graph's steps then sow, water, advance and harvest. Growing
 * time is folded into the row before a save or pause, and the row is settled again on load and
 * resume. The plant and soil are redrawn from the record.
 */
#include "farm/land/PlantLand.h"

#include <exception>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graph/GraphEvents.h"
#include "farm/collection/CollectionManager.h"
#include "farm/inventory/InventoryCountHelper.h"
#include "farm/inventory/InventoryManager.h"
#include "farm/land/LandColorController.h"
#include "farm/land/PlantConstants.h"
#include "farm/land/PlantEventReceiver.h"
#include "farm/land/PlantSaveManager.h"
#include "farm/plants/Plant.h"
#include "farm/plants/PlantConfig.h"
#include "farm/plants/PlantDataHelper.h"
#include "farm/plants/PlantDefinition.h"
#include "farm/plants/PlantHarvestHelper.h"
#include "farm/plants/PlantLut.h"
#include "farm/scene/FarmManager.h"
#include "farm/scene/FarmMsgCenter.h"
#include "farm/scene/FarmSceneLinks.h"
#include "items/factory/ItemFactory.h"
#include "items/tappable/ObjectTappable.h"
#include "scene/app/CoreMessageCenter.h"
#include "scene/camera/CameraController.h"
#include "scene/kernel/GameLogger.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/saveable/KeyValueSaveDataExtContainer.h"
#include "scene/saveable/SaveableObjectStatic.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/guide/tutorial/GuideManager.h"
#include "shell/services/analytics/MyAnalyticsManager.h"

namespace MyGame::Farm {

using QV::Brel::Core::GameLogger;

void PlantLand::Describe(engine::Type<PlantLand>& type) {
    type.Field("_objectTappable", &PlantLand::_objectTappable)
        .Field("_plantSlot", &PlantLand::_plantSlot)
        .Field("_plantEventReceiver", &PlantLand::_plantEventReceiver)
        .Field("_fsm", &PlantLand::_fsm)
        .Field("_objectStatic", &PlantLand::_objectStatic)
        .Field("_landColorController", &PlantLand::_landColorController)
        .Field("_waterSpeed", &PlantLand::_waterSpeed);
}

// Identity and record.

QV::Brel::Core::SaveableObjectStatic* PlantLand::ObjectStatic() const {
    return _objectStatic.Get();
}

// An empty string means the plot has no saveable object or no id yet; `HasPlant` treats it as
// having no plant.
std::string PlantLand::CurrentLandID() const {
    const QV::Brel::Core::SaveableObjectStatic* objectStatic = _objectStatic.Get();
    if (!objectStatic) return {};
    try {
        return objectStatic->NSSGetObjectID().ToString();
    } catch (const std::exception&) {
        // Logged by the object; a plot without an id has no record.
        return {};
    }
}

// The saved row wins, so edits through the pointer reach the record. Edits to the fallback copy
// stay with this plot and are not in the saved rows.
Data::LandData* PlantLand::GetLandData() {
    if (LandData* saved = PlantSaveManager::TryGetUserPlantData(CurrentLandID())) return saved;
    return _landData ? &*_landData : nullptr;
}

const Data::LandData* PlantLand::GetLandData() const {
    return const_cast<PlantLand*>(this)->GetLandData();
}

// Writes the plot's copy and, where a row exists, the row too, because `GetLandData` would
// otherwise go on answering with the old row. No row is created here.
void PlantLand::SetLandData(const LandData& data) {
    _landData = data;
    if (LandData* saved = PlantSaveManager::TryGetUserPlantData(CurrentLandID())) *saved = data;
}

// Asks for the saved row only: after a harvest this is false while `GetLandData` still returns the
// kept copy.
bool PlantLand::HasPlant() const {
    const std::string id = CurrentLandID();
    return !id.empty() && PlantSaveManager::TryGetUserPlantData(id) != nullptr;
}

bool PlantLand::HasBeenWatered() const {
    const LandData* data = GetLandData();
    return data && data->HasBeenWatered;
}

float PlantLand::WaterHumidity() const {
    const LandData* data = GetLandData();
    return data ? data->Humidity : 0.0f;
}

bool PlantLand::HasRipened() const {
    return GetLandData() && PlantDataHelper::IsRipe(GetProgress());
}

float PlantLand::GetProgress() const {
    const LandData* data = GetLandData();
    return data ? PlantDataHelper::GetNewProgress(*data) : 0.0f;
}

engine::TimeSpan PlantLand::LeftTimeSpan() const {
    const LandData* data = GetLandData();
    return data ? PlantDataHelper::GetLeftTimeSpanFromNow(*data) : engine::TimeSpan();
}

const PlantConfig* PlantLand::GetPlantConfig() const {
    const LandData* data = GetLandData();
    if (!data) return nullptr;
    try {
        // An exception from the table is turned into null, the same answer as for a plot without
        // data.
        return PlantLut::Instance().FindConfig(data->PlantName);
    } catch (const std::exception&) {
        return nullptr;
    }
}

Plant* PlantLand::CurrentPlant() const {
    return _currentPlant.Get();
}

LandColorController* PlantLand::ColorController() const {
    return _landColorController.Get();
}

engine::Entity* PlantLand::StateMachineEntity() const {
    // A plot with no separate state machine entity receives the graph events on its own entity.
    return _fsm ? _fsm.Get() : &GetEntity();
}

// Start, messages, touches.

void PlantLand::Initialize() {
    // A second call would hook `WillSave` twice. `OnDestroy` reads the same flag to know whether
    // there is a hook to take off.
    if (!engine::Application::IsPlaying() || _initialized) return;
    _initialized = true;
    LoadDataAndUpdatePlantVisual();
    // The container belongs on the saveable object's entity when there is one. `OnDestroy` must
    // pick the entity by the same rule, or it would not find the hook.
    engine::Entity& saved = _objectStatic ? _objectStatic->GetEntity() : GetEntity();
    QV::Brel::Core::KeyValueSaveDataExtContainer::Inject<PlantLand>(saved, this, &PlantLand::WillSave, nullptr);
}

void PlantLand::OnEnable() {
    FarmMsgCenter::Instance().AddReceiver(FarmMsg::FocusOnPlantLand, this, &PlantLand::OnPlantLandFocused);
    FarmMsgCenter::Instance().AddReceiver(FarmMsg::StopFocusOnPlantLand, this, &PlantLand::OnStopPlantLandFocused);
    QV::Brel::Core::CoreMessageCenter::Instance().AddReceiver(QV::Brel::Core::CoreMessageCenter::AppPause, this,
                                                              &PlantLand::HandleOnAppPause);
    if (QV::Brel::Core::ObjectTappable* tappable = _objectTappable.Get())
        tappable->OnTouchDown.Add(this, &PlantLand::OnTouchDown);
}

// Mirrors `OnEnable` entry by entry: a receiver added there needs its removal here, or a disabled
// plot would go on reacting.
void PlantLand::OnDisable() {
    FarmMsgCenter::Instance().RemoveReceiver(FarmMsg::FocusOnPlantLand, this, &PlantLand::OnPlantLandFocused);
    FarmMsgCenter::Instance().RemoveReceiver(FarmMsg::StopFocusOnPlantLand, this, &PlantLand::OnStopPlantLandFocused);
    QV::Brel::Core::CoreMessageCenter::Instance().RemoveReceiver(QV::Brel::Core::CoreMessageCenter::AppPause, this,
                                                                 &PlantLand::HandleOnAppPause);
    if (QV::Brel::Core::ObjectTappable* tappable = _objectTappable.Get())
        tappable->OnTouchDown.Remove(this, &PlantLand::OnTouchDown);
}

void PlantLand::OnDestroy() {
    if (!_initialized) return;
    engine::Entity& saved = _objectStatic ? _objectStatic->GetEntity() : GetEntity();
    if (auto container = saved.GetComponent<QV::Brel::Core::KeyValueSaveDataExtContainer>())
        container->WillSave.Remove(this, &PlantLand::WillSave);
}

void PlantLand::OnTouchDown(QVCommon::QVRaycastHit) {
    QV::Brel::Core::LocalSceneManager* root = QV::Brel::Core::LocalSceneManager::Instance();
    // A touch is dropped while the camera reports `IsSlidingDown`. Without a scene root or camera
    // it goes through.
    if (root)
        if (QV::Brel::Core::CameraController* camera = root->GetCameraController().Get();
            camera && camera->IsSlidingDown)
            return;
    FarmMsgCenter::Instance().Send(FarmMsg::PlantLandTouched, this);
}

// The steps of the state graph.

Plant* PlantLand::AddSeedToSlot(std::string seedGuid) {
    // The name is looked up before anything changes, so an unknown id leaves the plot, the bag and
    // the saved rows as they were.
    const std::string* seedName = MyGame::Inventory::InventoryManager::GetSeedName(seedGuid);
    if (!seedName) {
        GameLogger::LogWarning(ClassName, "No seed in the inventory has the id " + seedGuid + "; nothing is sown");
        return nullptr;
    }
    // Copied because `seedName` points into the seed entry that `MarkSeedAsConsumed` removes.
    const std::string plantName = *seedName;
    _landData = PlantDataHelper::CreateNewPlantData(CurrentLandID(), plantName);
    MyGame::Inventory::InventoryCountHelper::MarkSeedAsConsumed(seedGuid);
    // On an empty plot the saved row is added only further down, so this draws from `_landData`,
    // which therefore has to be filled first.
    Plant* plant = ApplyDataVisual(*_landData);
    if (plant) plant->UpdateVisual(0.0f, false);
    // Reached even when `plant` is null: the sowing counts and the row is kept although nothing
    // can be shown.
    PlantSaveManager::Add(*_landData);
    JX::Shell::GuideManager::TryMarkGuideComplete(JX::Shell::GuideMessage::S02_SeedGuide);
    JX::Shell::GameAudioLut::Play(JX::Shell::GeneralSound::GorbSeedToSoil, &GetTransform());
    return plant;
}

void PlantLand::MartWateredAndStartGrowing() {
    if (LandData* data = GetLandData()) PlantDataHelper::MarkWatered(*data);
}

void PlantLand::WaterPlant() {
    if (!HasPlant()) return;
    // `HasPlant` has just found the saved row, so `GetLandData` returns that row here, not null or
    // the old copy. The frame time is passed in so the pouring follows time instead of the number
    // of calls.
    PlantDataHelper::Water(*GetLandData(), engine::Time::DeltaTime(), _waterSpeed);
}

void PlantLand::UpdateProgress() {
    // The graph may call this more often than the record should advance; the cooldown decides when
    // the work below runs.
    if (!_updateCoolDown.Tick()) return;
    // Only a saved row is advanced, so the copy kept after a harvest stays as it was.
    LandData* data = PlantSaveManager::TryGetUserPlantData(CurrentLandID());
    if (!data) return;
    PlantDataHelper::UpdateOneSec(*data);
    const float progress = PlantDataHelper::GetNewProgress(*data);
    const float humidity = data->Humidity;
    if (Plant* plant = _currentPlant.Get()) plant->UpdateVisual(progress, false);
    UpdateLandTint(humidity);
}

// Redraws at once, without the cooldown and without advancing the record. When either the plant or
// the data is missing, the soil tint is left alone too.
void PlantLand::ForceUpdatePlantVisual() {
    Plant* plant = _currentPlant.Get();
    const LandData* data = GetLandData();
    if (!plant || !data) return;
    plant->UpdateVisual(PlantDataHelper::GetNewProgress(*data), true);
    UpdateLandTint(data->Humidity);
}

void PlantLand::ChangeCurrentLandStateAndTryUpdateUI(PlantLand& plantLand, PlantState newState) {
    // Set before the redraw and the UI call, so code reached from either reads the new state.
    plantLand.CurrentState = newState;
    plantLand.ForceUpdatePlantVisual();
    // The farm UI follows the selected plot only; other plots change state without telling it.
    if (FarmManager::StaticSelectedPlantLand() != &plantLand) return;
    if (auto& update = FarmSceneLinks::Current().UpdateFarmUI) update(newState);
}

// What the rest of the farm calls.

void PlantLand::SetLandActive(bool on) {
    if (PlantEventReceiver* receiver = _plantEventReceiver.Get()) receiver->GetEntity().SetActive(on);
    // The soil only stores this flag; it changes nothing on screen.
    if (LandColorController* soil = _landColorController.Get()) soil->SetSelected(on);
}

void PlantLand::ToggleLandOverlapWithOutlineState(bool on) {
    if (LandColorController* soil = _landColorController.Get()) soil->TriggerOutlineActiveState(on);
}

void PlantLand::ChangeToHarvestingState() {
    // The state comes before the event, so graph steps that answer it already read ConfirmHarvest.
    CurrentState = PlantState::ConfirmHarvest;
    engine::GraphEvents::Raise(engine::Ref<engine::Entity>(StateMachineEntity()), PlantConstants::ConfirmHarvestEvent);
}

// Takes the plant out of the saved rows and puts it into the collection. The missing row stops a
// second call at the first test, so one plant is not recorded twice.
void PlantLand::ConfirmHarvest() {
    const std::string id = CurrentLandID();
    LandData* saved = PlantSaveManager::TryGetUserPlantData(id);
    if (!saved) return;
    // The plot keeps the record it harvested, so the harvest panel can still read it.
    _landData = *saved;
    // Bound to the plot's copy, because `saved` points at the row that is removed below.
    const LandData& data = *_landData;
    // Zero is passed directly, since the kept copy still holds the humidity from before the
    // harvest.
    UpdateLandTint(0.0f);
    const HarvestLevel level = PlantHarvestHelper::GetHarvestLevel(data.Health);
    JX::Shell::MyAnalyticsManager::Record_Farm_Harvest(data.PlantName, level);
    CollectionManager::Instance().AddPlantCollection(data.PlantName, PlantHarvestQualityHelper::IsGoldenQuality(data),
                                                     PlantHarvestHelper::GetStarsFromHarvestLevel(level));
    // From here on `HasPlant` is false and `GetLandData` answers from the copy.
    PlantSaveManager::Remove(id);
    if (Plant* plant = _currentPlant.Get()) engine::Runtime::Destroy(plant->GetEntity());
    // `ApplyDataVisual` reuses a plant that is still referenced, so the reference is cleared for
    // the next sowing to build its own.
    _currentPlant.Reset();
}

// Changes the state and tells the graph, nothing more; removing the row and the plant is the work
// of `ConfirmHarvest`.
void PlantLand::FinishHarvestAndChangeToEmptyState() {
    CurrentState = PlantState::WaitingForSeed;
    engine::GraphEvents::Raise(engine::Ref<engine::Entity>(StateMachineEntity()),
                               PlantConstants::FinishHarvestAndChangeToEmptyStateEvent);
}

// Load and save.

void PlantLand::SavePlantData() {
    // Brings the row up to date but does not itself write to storage. A plot without a row has
    // nothing to fold.
    if (LandData* saved = PlantSaveManager::TryGetUserPlantData(CurrentLandID()))
        PlantDataHelper::FoldGrowingTime(*saved);
}

void PlantLand::WillSave(QV::Brel::Core::KeyValueSaveDataExtContainer&) {
    SavePlantData();
}

void PlantLand::HandleOnAppPause(bool paused) {
    // Resuming takes the same path as the first load, so time spent away is settled in the same
    // way.
    if (paused)
        SavePlantData();
    else
        LoadDataAndUpdatePlantVisual();
}

void PlantLand::LoadDataAndUpdatePlantVisual() {
    if (LandData* saved = PlantSaveManager::TryGetUserPlantData(CurrentLandID())) {
        // Settled before it is copied and drawn, so the row, the plot's copy and the plant agree.
        PlantDataHelper::SettleData(*saved);
        _landData = *saved;
        ApplyDataVisual(*saved);
    } else {
        GameLogger::Log(ClassName, "Can't find data for user plant data and Creating New");
    }
    // Raised last, when the plant is in place, and also without a record, so the graph hears of
    // the load on an empty plot too. It is raised again on each resume.
    engine::GraphEvents::Raise(engine::Ref<engine::Entity>(StateMachineEntity()), OnPlantDataLoad);
}

Plant* PlantLand::ApplyDataVisual(const LandData& data) {
    // A plant already shown is kept and only redrawn, as on resume; the name in `data` matters
    // only when a new one is made.
    if (!_currentPlant) {
        const PlantConfig* config = nullptr;
        try {
            // When this throws, `config` stays null and the test below ends the attempt.
            config = PlantLut::Instance().GetConfig(data.PlantName);
        } catch (const std::exception& error) {
            GameLogger::LogError(ClassName, error.what());
        }
        // A plant the table lacks keeps its saved row but shows nothing.
        if (!config || !_plantSlot) return nullptr;
        try {
            Plant& plant =
                QV::Brel::Core::ItemFactory::InstantiatePlant<PlantDefinition>(config->TemplatePath, *_plantSlot);
            plant.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            // Stored only once the plant is made and placed, so after a failure the reference
            // stays empty and the next load tries again.
            _currentPlant = engine::Ref<Plant>(&plant);
        } catch (const std::exception& error) {
            GameLogger::LogError(ClassName, "The plant " + data.PlantName + " cannot be made: " + error.what());
            return nullptr;
        }
    }
    // Draws from `GetLandData`, not from `data`, so the caller must have put the same values into
    // `_landData` or the saved row beforehand.
    ForceUpdatePlantVisual();
    return _currentPlant.Get();
}

// Focus.

void PlantLand::OnPlantLandFocused(PlantLand* focusingLand) {
    // The message reaches each enabled plot: the one it names rises above the focus mask, while
    // the others go below it and darken.
    const bool focused = focusingLand == this;
    if (LandColorController* soil = _landColorController.Get()) soil->SetSortingOrder(focused);
    // Undarkened when focused: focus moving from one plot to another must not leave the new one dark.
    if (Plant* plant = _currentPlant.Get()) plant->SetToDark(!focused);
}

void PlantLand::OnStopPlantLandFocused() {
    // The message names no plot, so each one resets itself, whether or not it had the focus.
    if (Plant* plant = _currentPlant.Get()) plant->SetToDark(false);
    if (LandColorController* soil = _landColorController.Get()) {
        soil->SetSortingOrder(false);
        // A seed or the can held over the plot outlines it; nothing is held over it once its focus is gone.
        soil->TriggerOutlineActiveState(false);
    }
}

void PlantLand::UpdateLandTint(float humid) {
    // The soil is optional, so callers can tint without testing for it.
    if (LandColorController* soil = _landColorController.Get()) soil->UpdateLandColor(humid);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::PlantLand)
