/*
 * Lists the plant tally's fields by name for the reflection system and registers the type.
 */
#include "farm/collection/UserPlantRecordData.h"

#include "engine/reflect/Codec.h"
#include "engine/reflect/Registry.h"

namespace MyGame::Farm::Data {

// Equality compares the members directly, so a field left out here would still count in
// comparisons.
void UserPlantRecordData::Describe(engine::Type<UserPlantRecordData>& type) {
    type.Field("PlantName", &UserPlantRecordData::PlantName)
        .Field("PlantedTimesCount", &UserPlantRecordData::PlantedTimesCount)
        .Field("HasHarvested", &UserPlantRecordData::HasHarvested)
        .Field("HasHarvestedGoldenQuality", &UserPlantRecordData::HasHarvestedGoldenQuality);
}

} // namespace MyGame::Farm::Data

ENGINE_REGISTER(MyGame::Farm::Data::UserPlantRecordData)
