/*
 * Checks that an item's save record can be copied and stored without losing or sharing its parts.
 * A helper fills one record with recognisable values, with or without the optional local position.
 * One test changes a copy and looks at the source; the other sends the record through the
 * serializer in both blob forms and reads it back through its base type.
 */
#include <gtest/gtest.h>

#include "items/saving/ItemSaveData.h"
#include "scene/saveable/MySerializer.h"

namespace QV::Brel::Core {
namespace {

std::shared_ptr<ItemSaveData> Record(bool withLocal) {
    auto record = std::make_shared<ItemSaveData>();
    auto extension = std::make_shared<KeyValueSaveDataExt>();
    extension->AddOrUpdate("filling", std::string("berry"));
    record->Extension = extension;
    record->Position.Position = {1.5f, -2.0f, 5.0f};
    record->Position.Rotation = engine::Quaternion::Euler({0, 0, 30});
    record->Position.HasFlipped = true;
    // Must come before the next line, which writes into the optional and needs it to hold a value.
    if (withLocal) record->LocalPosition = LocalPositionData{};
    if (withLocal) record->LocalPosition->LocalPosition = {0.25f, 1.0f, 0.0f};
    record->EffectSaveData.AlreadyCookedTime = 4.5f;
    return record;
}

TEST(ItemSaveData, ACopyOwnsItsLocalPositionAndItsExtension) {
    std::shared_ptr<ItemSaveData> source = Record(true);
    ItemSaveData copy(*source);
    // Changes the copy in the two places where sharing could happen, the optional and the
    // pointed-to extension. The source must still read 0.25 and berry.
    copy.LocalPosition->LocalPosition.x = 9.0f;
    std::static_pointer_cast<KeyValueSaveDataExt>(copy.Extension)->AddOrUpdate("filling", std::string("plum"));
    EXPECT_EQ(source->LocalPosition->LocalPosition.x, 0.25f);
    EXPECT_EQ(std::static_pointer_cast<KeyValueSaveDataExt>(source->Extension)->GetValue<std::string>("filling", ""),
              "berry");
    EXPECT_EQ(copy.Position.Position, source->Position.Position);
    EXPECT_EQ(copy.EffectSaveData.AlreadyCookedTime, 4.5f);
}

TEST(ItemSaveData, ComesBackWholeFromEitherBlobFormAsASaveRecord) {
    for (bool kit3 : {true, false})
        for (bool withLocal : {true, false}) {
            // The switch is static and covers both writing and reading, so each pass stays within
            // one blob form.
            MySerializer::UseSaveKit3 = kit3;
            // Held by its base type on purpose: the blob has to carry the real type, or the cast
            // below would give null.
            std::shared_ptr<SaveData> saved = Record(withLocal);
            auto bytes = MySerializer::Serialize(saved);
            auto loaded = MySerializer::Deserialize<std::shared_ptr<SaveData>>(bytes);
            auto* item = dynamic_cast<ItemSaveData*>(loaded.get());
            ASSERT_NE(item, nullptr) << "kit3 " << kit3;
            EXPECT_EQ(item->Position.Position, engine::Vector3(1.5f, -2.0f, 5.0f));
            EXPECT_TRUE(item->Position.HasFlipped);
            // An absent local position must come back absent, not as a default one at zero.
            EXPECT_EQ(item->LocalPosition.has_value(), withLocal);
            EXPECT_EQ(item->EffectSaveData.AlreadyCookedTime, 4.5f);
            auto extension = std::dynamic_pointer_cast<KeyValueSaveDataExt>(item->Extension);
            ASSERT_TRUE(extension);
            EXPECT_EQ(extension->GetValue<std::string>("filling", ""), "berry");
        }
    // Puts the switch back to true for the tests that run after this one.
    MySerializer::UseSaveKit3 = true;
}

} // namespace
} // namespace QV::Brel::Core
