/*
 * Fills and toggles a plant's card. Config looks the plant up in the plant table and the
 * collection, then writes either the full details or question marks; both paths set the same four
 * widgets, so a reused card keeps nothing of the plant shown before. Visibility is separate:
 * Config does not show the card, and SetVisible does not fill it.
 */
#include "farm/shop/PlantInfoView.h"

#include "engine/core/Entity.h"
#include "engine/vector/VectorSprite.h"
#include "farm/collection/CollectionManager.h"
#include "farm/plants/PlantLut.h"
#include "framework/helpers/TimeSpanExtension.h"
#include "shell/locale/LocalStringExtension.h"

namespace MyGame::Farm {

namespace {
constexpr const char* UnknownPlantName = "? ? ?";
constexpr const char* UnknownGrowthTime = "???";
} // namespace

void PlantInfoView::Describe(engine::Type<PlantInfoView>& type) {
    type.Base<engine::Component>()
        .Field("_icon", &PlantInfoView::_icon)
        .Field("_questionMarkIcon", &PlantInfoView::_questionMarkIcon)
        .Field("_plantName", &PlantInfoView::_plantName)
        .Field("_plantTimesValue", &PlantInfoView::_plantTimesValue)
        .Field("_plantGrowthDurationValue", &PlantInfoView::_plantGrowthDurationValue)
        .Field("_isOn", &PlantInfoView::_isOn);
}

// _isOn stands in for the entity's active state and is also a described field, so the two have to
// agree: if it says on while the entity is off, SetVisible(true) returns early and nothing
// appears.
void PlantInfoView::SetVisible(bool toOn) {
    if (toOn == _isOn) return;
    _isOn = toOn;
    GetEntity().SetActive(toOn);
}

void PlantInfoView::Config(const std::string& plantName) {
    using JX::Shell::LocalStringExtension;
    const PlantConfig* config = PlantLut::Instance().GetConfig(plantName);
    CollectionManager& collection = CollectionManager::Instance();
    // A plant the table lacks is drawn as one never harvested: there is nothing else to show of it.
    if (config && collection.HasPlantCollectedBefore(plantName)) {
        if (_icon) _icon->SetSprite(config->PlantIcon.Path());
        if (_plantName) _plantName->SetText(config->GetLocalizedPlantName());
        const Data::CollectionData* record = collection.GetCollection(plantName);
        // The record is fetched apart from the check above and may be null, in which case the
        // count reads 0.
        if (_plantTimesValue)
            LocalStringExtension::SetInt(*_plantTimesValue, "PlantingTimes", record ? record->CollectedTimes : 0);
        if (_plantGrowthDurationValue)
            LocalStringExtension::SetString(
                *_plantGrowthDurationValue, "GrowthTime",
                QVCommon::TimeSpanExtension::ToGorbCleanFormat(config->PlantGrowTimeSpan()));
        return;
    }
    if (_icon) _icon->SetSprite(_questionMarkIcon.Path());
    if (_plantName) _plantName->SetText(UnknownPlantName);
    if (_plantTimesValue) LocalStringExtension::SetInt(*_plantTimesValue, "PlantingTimes", 0);
    if (_plantGrowthDurationValue)
        LocalStringExtension::SetString(*_plantGrowthDurationValue, "GrowthTime", UnknownGrowthTime);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::PlantInfoView)
