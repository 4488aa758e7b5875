/*
 * Checks save records and the typed key/value extension they carry, from storing single values to
 * writing whole records as bytes and reading them back. Owners fill a container's extension when
 * it is collected and read from it again when one is applied; the serializer writes a record with
 * its extension in the binary form that a global flag selects. The last test covers object ids,
 * which resolve through a registry while their component lives. The runtime and the flag are
 * shared by the tests, so the fixture restores them.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "framework/kernel/Lg.h"
#include "scene/ids/AnimalType.h"
#include "scene/saveable/KeyValueSaveDataExtContainer.h"
#include "scene/saveable/MySerializer.h"
#include "scene/saveable/ObjectGuid.h"
#include "scene/saveable/SaveData.h"
#include "support/LogLines.h"

namespace QV::Brel::Core::SaveRecordTests {

// A structured value, as a character keeps its look under a key.
struct Look : engine::Record {
    static void Describe(engine::Type<Look>& type) { type.Field("Hair", &Look::Hair).Field("Height", &Look::Height); }
    std::string Hair;
    float Height = 0.0f;
};

// Another kind of extension, which the key/value container must refuse.
class OtherExt final : public SaveDataExt {
public:
    static void Describe(engine::Type<OtherExt>&) {}
    std::shared_ptr<SaveDataExt> Clone() const override { return std::make_shared<OtherExt>(*this); }
};

// A richer record, as items save positions beside the extension.
class PlacedRecord : public SaveData {
public:
    static void Describe(engine::Type<PlacedRecord>& type) { type.Base<SaveData>().Field("X", &PlacedRecord::X); }
    float X = 0.0f;
};

// An owner with one value to save: WillSave writes the member into the container, Loaded reads it
// back with false as the default. Loaded also counts its calls, so a test can tell a callback that
// ran from one that did not even when the value stays the same.
class Owner : public engine::Component {
public:
    static void Describe(engine::Type<Owner>&) {}
    void WillSave(KeyValueSaveDataExtContainer& container) { container.AddOrUpdate("IsFilled", Filled); }
    void Loaded(KeyValueSaveDataExtContainer& container) {
        ++loads;
        Filled = container.GetValue("IsFilled", false);
    }
    bool Filled = false;
    int loads = 0;
};

} // namespace QV::Brel::Core::SaveRecordTests

ENGINE_REGISTER(QV::Brel::Core::SaveRecordTests::Look)
ENGINE_REGISTER(QV::Brel::Core::SaveRecordTests::OtherExt)
ENGINE_REGISTER(QV::Brel::Core::SaveRecordTests::PlacedRecord)
ENGINE_REGISTER(QV::Brel::Core::SaveRecordTests::Owner)

namespace QV::Brel::Core::SaveRecordTests {
namespace {

using Database::Guid;
using Database::ObjectGuid;
using Database::ObjectGuidRegistry;

class SaveRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
        engine::SceneManager::Create("Kitchen", engine::LoadMode::Single);
        _log.emplace();
    }
    void TearDown() override {
        _log.reset();
        engine::Log::SetEcho(false, true);
        // Two tests change this flag, and without this line their last setting would carry over
        // into the next test.
        MySerializer::UseSaveKit3 = true;
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Runtime::Reset();
    }
    bool Logged(const std::string& text) const { return _log->Has(text); }

    std::optional<::test::LogLines> _log;
};

TEST_F(SaveRecordTest, ValuesReadBackOnlyAsTheTypeTheyWereStoredAs) {
    KeyValueSaveDataExt ext;
    // A literal is stored as text, as the string read below shows, and the bool read of the same
    // key gives its default instead of converting.
    ext.AddOrUpdate("IsFilled", "yes");
    ext.AddOrUpdate("AnimalType", AnimalType::Cat);
    ext.AddOrUpdate("Count", 3);

    EXPECT_FALSE(ext.GetValue("IsFilled", false));
    EXPECT_EQ(ext.GetValue<std::string>("IsFilled", ""), "yes");
    EXPECT_EQ(ext.GetValue("AnimalType", AnimalType::Human01), AnimalType::Cat);
    // An enumeration value is not its number, and a number is no other enumeration.
    EXPECT_EQ(ext.GetValue("AnimalType", 0), 0);
    EXPECT_EQ(ext.GetValue("Count", AnimalType::None), AnimalType::None);
    EXPECT_EQ(ext.GetValue("Missing", 7), 7);

    // Storing under an existing key replaces the type along with the value: the text gives way to
    // a bool, and the bool read now succeeds.
    ext.AddOrUpdate("IsFilled", true);
    EXPECT_TRUE(ext.GetValue("IsFilled", false));
    EXPECT_TRUE(ext.Remove("IsFilled"));
    EXPECT_FALSE(ext.ContainsKey("IsFilled"));
}

TEST_F(SaveRecordTest, AClonedExtensionChangesApartFromItsSource) {
    KeyValueSaveDataExt source;
    source.AddOrUpdate("HatName", "Straw");
    std::shared_ptr<SaveDataExt> clone = source.Clone();
    auto& copy = dynamic_cast<KeyValueSaveDataExt&>(*clone);

    copy.AddOrUpdate("HatName", "Beret");
    copy.AddOrUpdate("Bag", "Tote");
    EXPECT_EQ(source.GetValue<std::string>("HatName", ""), "Straw");
    EXPECT_FALSE(source.ContainsKey("Bag"));

    // A record copy keeps a clone, never the live extension.
    SaveData live;
    live.Extension = std::make_shared<KeyValueSaveDataExt>(source);
    SaveData kept(live);
    ASSERT_TRUE(kept.Extension);
    EXPECT_NE(kept.Extension.get(), live.Extension.get());

    // Taking its own entries leaves an extension as it was.
    source.ClearAndUpdate(source);
    // Clearing before reading the argument would have emptied both, since they are one object.
    EXPECT_EQ(source.GetValue<std::string>("HatName", ""), "Straw");
}

TEST_F(SaveRecordTest, TheContainerCollectsOnSaveAndLetsOwnersReadBackWhateverArrives) {
    engine::Entity& cup = engine::Entity::Create("Cup");
    Owner& owner = cup.AddComponent<Owner>();
    // Inject gives the entity's container and hooks the owner's two methods to it. A second call
    // returns the same container, and null callbacks are accepted.
    KeyValueSaveDataExtContainer& container =
        KeyValueSaveDataExtContainer::Inject(cup, &owner, &Owner::WillSave, &Owner::Loaded);
    EXPECT_EQ(&KeyValueSaveDataExtContainer::Inject<Owner>(cup, &owner, nullptr, nullptr), &container);

    owner.Filled = true;
    // Collecting calls WillSave first, so the true set on the owner reaches the extension. What
    // comes back is the container's live extension, not a copy.
    std::shared_ptr<SaveDataExt> saved = container.GetSaveDataExt();
    EXPECT_TRUE(KeyValueSaveDataExtContainer::GetValue(saved, "IsFilled", false));
    EXPECT_EQ(saved.get(), &container.Extension());

    // Without the clone, the stale entry added below would also land in the stored record.
    std::shared_ptr<SaveDataExt> stored = saved->Clone();
    owner.Filled = false;
    container.AddOrUpdate("Stale", 1);
    container.ApplySaveDataExt(stored);
    EXPECT_TRUE(owner.Filled);
    // Applying replaces the entries rather than merging them, so a key that the stored record
    // lacks is gone.
    EXPECT_FALSE(container.ContainsKey("Stale"));

    // No extension, or one of another kind: owners still hear of it and fall back to their defaults.
    container.ApplySaveDataExt(nullptr);
    container.ApplySaveDataExt(std::make_shared<OtherExt>());
    // Three loads: the stored clone, the null and the other kind. Neither of the last two emptied
    // the container, so Loaded still reads the stored true.
    EXPECT_EQ(owner.loads, 3);
    EXPECT_TRUE(Logged("KeyValueSaveDataExt conflicts."));
    EXPECT_TRUE(owner.Filled);

    // The container's own extension handed back is no loss.
    container.ApplySaveDataExt(container.GetSaveDataExt());
    EXPECT_TRUE(container.GetValue("IsFilled", false));
}

class SaveRecordFormTest : public SaveRecordTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SaveRecordFormTest, RecordsWithExtensionsComeBackWithTheirTypedValues) {
    MySerializer::UseSaveKit3 = GetParam();
    auto ext = std::make_shared<KeyValueSaveDataExt>();
    ext->AddOrUpdate("IsFilled", true);
    ext->AddOrUpdate("HatName", "Straw");
    ext->AddOrUpdate("_liquidColor", engine::Color{0.25f, 0.5f, 1.0f, 1.0f});
    ext->AddOrUpdate("AnimalType", AnimalType::Human01);
    Look look;
    look.Hair = "Bob";
    look.Height = 1.5f;
    ext->AddOrUpdate("CustomizedData", look);
    auto record = std::make_shared<PlacedRecord>();
    record->X = 4.5f;
    record->Extension = ext;

    // The record is passed as its base, so the bytes must tell its actual type for the cast below
    // to find a PlacedRecord.
    std::vector<std::uint8_t> bytes = MySerializer::Serialize(std::shared_ptr<SaveData>(record), true);
    auto back = MySerializer::Deserialize<std::shared_ptr<SaveData>>(bytes, true);

    auto* placed = dynamic_cast<PlacedRecord*>(back.get());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->X, 4.5f);
    auto* values = dynamic_cast<KeyValueSaveDataExt*>(placed->Extension.get());
    ASSERT_NE(values, nullptr);
    std::vector<std::string> keys;
    for (const auto& [key, value] : values->Entries())
        keys.push_back(key);
    // The entries come back in the order they were added, not sorted by key.
    EXPECT_EQ(keys, (std::vector<std::string>{"IsFilled", "HatName", "_liquidColor", "AnimalType", "CustomizedData"}));
    EXPECT_TRUE(values->GetValue("IsFilled", false));
    EXPECT_EQ(values->GetValue<std::string>("HatName", ""), "Straw");
    EXPECT_EQ(values->GetValue("_liquidColor", engine::Color{}), (engine::Color{0.25f, 0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(values->GetValue("AnimalType", AnimalType::None), AnimalType::Human01);
    EXPECT_EQ(values->GetValue("CustomizedData", Look{}).Hair, "Bob");

    // A plain record without an extension, too.
    SaveData bare;
    EXPECT_FALSE(MySerializer::Deserialize<SaveData>(MySerializer::Serialize(bare)).Extension);

    // Damaged bytes throw rather than giving a half record.
    bytes.resize(bytes.size() / 2);
    // Only the first half of the bytes is left, and the reader has to notice this in both forms.
    EXPECT_THROW(MySerializer::Deserialize<std::shared_ptr<SaveData>>(bytes), engine::ContentError);
}

INSTANTIATE_TEST_SUITE_P(BothBinaryForms, SaveRecordFormTest, ::testing::Values(true, false));

TEST_F(SaveRecordTest, TheFlagPicksTheFormForReadingAsForWriting) {
    SaveData record;
    record.Extension = std::make_shared<KeyValueSaveDataExt>();
    MySerializer::UseSaveKit3 = true;
    std::vector<std::uint8_t> first = MySerializer::Serialize(record);
    MySerializer::UseSaveKit3 = false;
    std::vector<std::uint8_t> second = MySerializer::Serialize(record);
    // Both records have the same content, so the bytes differ by their form alone. The flag is
    // still false when the second is read, so it is read in the form it was written in.
    EXPECT_NE(first, second);
    EXPECT_TRUE(MySerializer::Deserialize<SaveData>(second).Extension);
}

TEST_F(SaveRecordTest, IdsAreRegisteredWhileTheirObjectsLive) {
    engine::Entity& table = engine::Entity::Create("Table");
    ObjectGuid& id = table.AddComponent<ObjectGuid>();
    // Made without an authored id, it draws a random one of version 4.
    const Guid drawn = id.ObjectID();
    ASSERT_FALSE(drawn.IsEmpty());
    // The upper four bits of byte 6 hold the version: a byte of 0x4f, for example, shifts to 4.
    EXPECT_EQ(drawn.Bytes[6] >> 4, 4);
    EXPECT_EQ(ObjectGuidRegistry::Resolve(drawn).Get(), &id);

    const Guid authored = *Guid::Parse("0b6c1a52-8d5e-4f1a-9c3e-2a7b5d9e0f11");
    id.SetObjectID(authored);
    EXPECT_FALSE(ObjectGuidRegistry::Resolve(drawn));
    EXPECT_EQ(ObjectGuidRegistry::Resolve(authored).Get(), &id);

    // Removal clears the component's own id as well as its registry entry; the component itself
    // lives on with an empty id.
    id.RemoveObjectIDFromManager();
    EXPECT_TRUE(id.ObjectID().IsEmpty());
    EXPECT_FALSE(ObjectGuidRegistry::Resolve(authored));

    id.RenewGuid();
    // Copied by value, because the component goes with the table when that is destroyed and the id
    // is still needed for the lookup.
    const Guid renewed = id.ObjectID();
    EXPECT_NE(renewed, drawn);
    engine::Runtime::DestroyImmediate(table);
    EXPECT_FALSE(ObjectGuidRegistry::Resolve(renewed));
}

} // namespace
} // namespace QV::Brel::Core::SaveRecordTests
