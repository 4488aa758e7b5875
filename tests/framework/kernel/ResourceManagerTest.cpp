/*
 * Loads assets by path through a cache and checks how a template reference inside a struct is
 * read, resolved and written. Loaded objects stay in static storage that outlives a test, so it is
 * cleared in set-up and tear-down. The fixture collects log messages of every level, so an empty
 * list means that nothing was logged at all.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Json.h"
#include "framework/kernel/AssetDataObject.h"
#include "support/SourceFolder.h"

namespace QVFramework::Common::AssetDataObject {
namespace {

/// A saved look that names its character's template.
struct Look {
    // The name given here is the JSON key, so it has to match the "body" in the texts of the last
    // test.
    static void Describe(engine::Type<Look>& type) { type.Field("body", &Look::body); }
    TemplateDataObject body;
};

/// Any data asset, to ask for a template path as the wrong kind.
class Unrelated : public engine::DataAsset {
public:
    static void Describe(engine::Type<Unrelated>&) {}
};

} // namespace
} // namespace QVFramework::Common::AssetDataObject

ENGINE_REGISTER(QVFramework::Common::AssetDataObject::Look)
ENGINE_REGISTER(QVFramework::Common::AssetDataObject::Unrelated)

namespace QVFramework::Common::AssetDataObject {
namespace {

class ResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
        engine::Content::Mount(test::SourceFolder() + "/tests/fixtures/framework/kernel");
        engine::InstallContentLayer();
        ResourceManager::ClearLoadedAssets();
        engine::Log::SetEcho(false, false);
        _log = engine::Log::AddListener([this](const engine::LogMessage& m) { errors.emplace_back(m.text); });
    }
    void TearDown() override {
        engine::Log::RemoveListener(_log);
        engine::Log::SetEcho(false, true);
        ResourceManager::ClearLoadedAssets();
        engine::Runtime::Reset();
    }
    std::vector<std::string> errors;

private:
    int _log = 0;
};

TEST_F(ResourceManagerTest, MissingAndBlankPaths) {
    EXPECT_FALSE(ResourceManager::GetObject<engine::Template>(""));
    // A path of blanks counts as empty: both return nothing and log nothing, unlike a real path
    // that is not found.
    EXPECT_FALSE(ResourceManager::GetObject<engine::Template>("  "));
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(ResourceManager::GetObject<engine::Template>("templates/Nothing"));
    // A failed load is not remembered, so asking again tries again and logs the same message a
    // second time.
    EXPECT_FALSE(ResourceManager::GetObject<engine::Template>("templates/Nothing"));
    EXPECT_EQ(errors, (std::vector<std::string>(2, "templates/Nothing could not be found. Loading failed.")));
}

TEST_F(ResourceManagerTest, KeepsWhatItLoadedAndRefusesAnotherKind) {
    auto first = ResourceManager::GetObject<engine::Template>("templates/TemplatedService");
    ASSERT_TRUE(first);
    // The second request gives back the same object, and the cache still holds one entry for the
    // path.
    EXPECT_EQ(ResourceManager::GetObject<engine::Template>("templates/TemplatedService"), first);
    EXPECT_EQ(ResourceManager::LoadedObjects().size(), 1u);
    // The path is already loaded as a Template. Asking for it as an unrelated asset type throws
    // instead of returning an empty result.
    EXPECT_THROW(ResourceManager::GetObject<Unrelated>("templates/TemplatedService"), engine::InvalidCastError);
}

TEST_F(ResourceManagerTest, ATemplateReferenceTravelsWithItsHolderAndLoadsOnRequest) {
    Look look;
    engine::Serialize::FromJson(R"({"body": {"_resourcePath": "templates/TemplatedService"}})", look);
    EXPECT_EQ(look.body.ResourcePath(), "templates/TemplatedService");
    ASSERT_TRUE(look.body.Asset());
    EXPECT_EQ(look.body.Asset()->ResourcePath(), "templates/TemplatedService");
    // The template has been loaded by now, yet the output holds just its path, so reading and
    // writing give back the same data.
    EXPECT_EQ(engine::Serialize::ToJson(look), R"({"body":{"_resourcePath":"templates/TemplatedService"}})");
}

} // namespace
} // namespace QVFramework::Common::AssetDataObject
