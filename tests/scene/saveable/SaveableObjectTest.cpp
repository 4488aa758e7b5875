/*
 * Checks placed objects that hold others through areas: bringing the tree up, walking it, toggling
 * its state, and handling its records, ids and late passes. On initialisation an object numbers
 * its owned areas, and the attach areas take in the objects placed under them. Walks and toggles
 * follow these links, so the top object must be initialised before they can reach anything below
 * it. Extensions and ids live in separate components on the same entities, and the shared sample
 * tree is built by MakeTable.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/Renderer.h"
#include "framework/kernel/Lg.h"
#include "items/areas/ActionAreaAttach.h"
#include "scene/database/BrelNSS.h"
#include "scene/database/SaveRows.h"
#include "scene/saveable/CachedObjectGuid.h"
#include "scene/saveable/KeyValueSaveDataExtContainer.h"
#include "scene/saveable/ObjectGuid.h"
#include "scene/saveable/SaveableObjectStatic.h"
#include "support/LogLines.h"

namespace QV::Brel::Core::SaveableTests {

// One list for the whole process, written by the late pieces as their pass runs. SetUp empties it,
// so a test sees only its own names, in the order they ran.
inline std::vector<std::string> Journal;

// An area that holds nothing: it counts among the owned areas but not among the saveable ones.
class PlainArea : public ActionArea {
public:
    static void Describe(engine::Type<PlainArea>& type) { type.Base<ActionArea>(); }
};

// A placed piece whose sub-tree wants a post-initialisation pass, in an order content chooses.
class LatePiece : public SaveableObjectStatic, public IPostInitializeAfterHierarchyInitialized {
public:
    static void Describe(engine::Type<LatePiece>& type) { type.Base<SaveableObjectStatic>(); }
    // Adds the piece itself and then calls the base, so the override extends the base's list
    // instead of replacing it. The order in this list is not the running order, which follows the
    // marks.
    void GetPostInitializers(std::vector<engine::Ref<IPostInitializeAfterHierarchyInitialized>>& list) override {
        list.emplace_back(static_cast<IPostInitializeAfterHierarchyInitialized*>(this));
        SaveableObjectStatic::GetPostInitializers(list);
    }
    void PostInitializeAfterHierarchyInitialized() override {
        // Writes the name before it may throw, so a failing piece still shows its place in the
        // journal.
        Journal.push_back(Name());
        if (Fails) throw std::runtime_error("no shelf");
    }
    // An empty mark leaves the piece at the default order, which lies between First and Last.
    std::optional<JX::FromBrel::Utils::SortedActionAttribute> PostInitializeMark() const override { return Mark; }

    std::optional<JX::FromBrel::Utils::SortedActionAttribute> Mark;
    bool Fails = false;
};

} // namespace QV::Brel::Core::SaveableTests

ENGINE_REGISTER(QV::Brel::Core::SaveableTests::PlainArea)
ENGINE_REGISTER(QV::Brel::Core::SaveableTests::LatePiece)

namespace QV::Brel::Core::SaveableTests {
namespace {

using Group = JX::FromBrel::Utils::SortedActionAttribute::Group;
using Mark = JX::FromBrel::Utils::SortedActionAttribute;

class SaveableObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
        engine::SceneManager::Create("Kitchen", engine::LoadMode::Single);
        Journal.clear();
        // Opened last here and closed first in TearDown, so the capture spans the test body and
        // neither reset.
        _log.emplace();
    }
    void TearDown() override {
        _log.reset();
        engine::Log::SetEcho(false, true);
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Runtime::Reset();
    }
    bool Logged(const std::string& text) const { return _log->Has(text); }

    template <class T = SaveableObjectStatic>
    static T& Piece(const std::string& name, engine::Entity* parent = nullptr) {
        return engine::Entity::Create(name, parent).AddComponent<T>();
    }
    template <class T = ActionAreaAttach>
    static T& Area(engine::Entity& owner, const std::string& name) {
        engine::Entity& entity = engine::Entity::Create(name, &owner);
        entity.AddComponent<engine::BoxCollider2D>();
        return entity.AddComponent<T>();
    }
    // A table with a plain area and two attach areas; under the first a plate holding a cup, under the second a
    // lamp. The pieces are placed as children, as content places them.
    struct Table {
        SaveableObjectStatic* table;
        PlainArea* plain;
        ActionAreaAttach* top;
        ActionAreaAttach* shelf;
        SaveableObjectStatic* plate;
        ActionAreaAttach* plateTop;
        SaveableObjectStatic* cup;
        SaveableObjectStatic* lamp;
    };
    static Table MakeTable() {
        Table t{};
        t.table = &Piece("Table");
        t.plain = &Area<PlainArea>(t.table->GetEntity(), "Legs");
        t.top = &Area(t.table->GetEntity(), "Top");
        t.shelf = &Area(t.table->GetEntity(), "Shelf");
        // The list order gives the indices: Legs 0, Top 1, Shelf 2. They are handed out by
        // Initialize; until then the areas are only listed.
        t.table->ownedAreas = {t.plain, t.top, t.shelf};
        // The plate is only a child entity of Top at this point; it becomes a held object when the
        // table is initialised.
        t.plate = &Piece("Plate", &t.top->GetEntity());
        t.plateTop = &Area(t.plate->GetEntity(), "PlateTop");
        t.plate->ownedAreas = {t.plateTop};
        t.cup = &Piece("Cup", &t.plateTop->GetEntity());
        t.lamp = &Piece("Lamp", &t.shelf->GetEntity());
        return t;
    }
    static std::vector<std::string> Names(const std::vector<engine::Ref<SaveableObject>>& objects) {
        std::vector<std::string> names;
        // A reference whose object was destroyed tests false; it is named as gone so that the
        // result keeps its length.
        for (const auto& object : objects)
            names.push_back(object ? object->Name() : "(gone)");
        return names;
    }

    std::optional<::test::LogLines> _log;
};

TEST_F(SaveableObjectTest, InitialisingNumbersTheAreasAndBringsUpWhatIsPlacedUnderThemTopDown) {
    Table t = MakeTable();
    // An area on the object's own entity that the list lacks joins at the end.
    PlainArea& own = t.table->GetEntity().AddComponent<PlainArea>();

    t.table->Initialize();

    // Three listed areas and the one found on the entity make four, so the added one gets index 3.
    ASSERT_EQ(t.table->ownedAreas.size(), 4u);
    EXPECT_EQ(t.table->ownedAreas[3].Get(), &own);
    EXPECT_EQ(own.Index(), 3);
    EXPECT_EQ(t.top->Index(), 1);
    EXPECT_EQ(t.top->Owner().Get(), t.table);
    // Legs and the area on the table's own entity are plain, so only the two attach areas remain.
    std::vector<std::string> saveable;
    for (const auto& area : t.table->AllOwnedSaveableAreas())
        saveable.push_back(area->Name());
    EXPECT_EQ(saveable, (std::vector<std::string>{"Top", "Shelf"}));

    // The placed pieces became held objects and were initialised in turn, down to the cup.
    EXPECT_EQ(t.top->PossessedObjects().size(), 1u);
    EXPECT_EQ(t.plate->Parent().Get(), t.table);
    EXPECT_EQ(t.plate->ParentAreaIndex(), 1);
    EXPECT_EQ(t.cup->Parent().Get(), t.plate);
    EXPECT_TRUE(t.cup->Initialized());
    EXPECT_TRUE(t.table->Initialized());
    EXPECT_FALSE(t.table->Parent());
    // Index 0 is also the index of a real first area, so it says nothing by itself; the empty
    // parent is what shows that the table is not held.
    EXPECT_EQ(t.table->ParentAreaIndex(), 0);
}

TEST_F(SaveableObjectTest, AMissingAreaIsLoggedAndTheOthersStillComeUp) {
    Table t = MakeTable();
    ActionAreaAttach& gone = Area(t.table->GetEntity(), "Drawer");
    // At the front, the destroyed area leaves a dead entry that keeps its slot 0. The live areas
    // therefore start at 1, and Shelf gets 3 instead of its usual 2.
    t.table->ownedAreas.insert(t.table->ownedAreas.begin(), &gone);
    engine::Runtime::DestroyImmediate(gone.GetEntity());

    t.table->Initialize();
    EXPECT_TRUE(Logged("Has Area Missing !!!!"));
    EXPECT_EQ(t.shelf->Index(), 3);
    EXPECT_EQ(t.lamp->Parent().Get(), t.table);

    // Toggling meets the same dead entry again, logs it and goes on to the areas after it.
    t.table->ToggleObject(ObjectState::InActive, false);
    EXPECT_TRUE(Logged("Some ownedAreas in Table are missing!"));
    EXPECT_EQ(t.shelf->CurrentState(), ObjectState::InActive);
}

TEST_F(SaveableObjectTest, AttachedObjectsComeDepthFirstThroughTheSaveableAreasOnly) {
    Table t = MakeTable();
    t.table->Initialize();

    std::vector<engine::Ref<SaveableObject>> all;
    // The object itself comes first when asked for, then its areas in list order, with all that a
    // held object carries before the next area: Plate and Cup under Top, then Lamp under Shelf.
    t.table->GetAttachedObjects(all, true);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"Table", "Plate", "Cup", "Lamp"}));

    std::vector<engine::Ref<SaveableObject>> below;
    EXPECT_EQ(&t.table->GetAttachedObjects(below, false), &below);
    EXPECT_EQ(Names(below), (std::vector<std::string>{"Plate", "Cup", "Lamp"}));

    // Stopping at a hit skips what the hit holds, not its siblings or later areas.
    auto notTheTable = std::function<bool(SaveableObject&)>([](SaveableObject& o) { return o.Name() != "Table"; });
    std::vector<engine::Ref<SaveableObject>> hits;
    // Table fails the test but is still entered; Plate passes, so Cup is skipped; Shelf is walked
    // all the same and gives Lamp.
    t.table->GetAttachedObjects(hits, notTheTable, true, true);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Plate", "Lamp"}));
    std::vector<engine::Ref<SaveableObject>> first;
    t.table->GetAttachedObjects(first, std::function<bool(SaveableObject&)>([](SaveableObject&) { return true; }), true,
                                true);
    EXPECT_EQ(Names(first), (std::vector<std::string>{"Table"}));

    // Objects of another type are not entered: the cup under a plain piece is not found as a late piece.
    std::vector<engine::Ref<LatePiece>> late;
    t.table->GetAttachedObjects(late, false);
    EXPECT_TRUE(late.empty());

    // Nothing held, nothing added.
    std::vector<engine::Ref<SaveableObject>> none;
    t.lamp->GetAttachedObjects(none, false);
    EXPECT_TRUE(none.empty());
}

TEST_F(SaveableObjectTest, TogglingPassesTheStateDownAndHidesOnlyForHiding) {
    Table t = MakeTable();
    auto& controller = t.table->GetEntity().AddComponent<SortedRendererController>();
    auto& cloth = engine::Entity::Create("Cloth", &t.table->GetEntity()).AddComponent<engine::SpriteRenderer>();
    controller.SetRenderers({&cloth});
    t.table->SortedRendererController = &controller;
    t.table->Initialize();

    struct Step {
        ObjectState state;
        bool clothShown;
    };
    // Only the hiding state switches the cloth off; plain InActive leaves it shown. Hiding comes
    // twice in a row to check that a repeat keeps the cloth hidden, and the step after it must
    // show the cloth again without passing through Active.
    const std::vector<Step> steps = {{ObjectState::InActive, true},
                                     {ObjectState::InActiveAndHiding, false},
                                     {ObjectState::InActiveAndHiding, false},
                                     {ObjectState::InActive, true},
                                     {ObjectState::Active, true}};
    for (const Step& step : steps) {
        t.table->ToggleObject(step.state, true);
        EXPECT_EQ(t.table->CurrentState(), step.state);
        EXPECT_EQ(cloth.Enabled(), step.clothShown) << static_cast<int>(step.state);
        EXPECT_EQ(t.top->CurrentState(), step.state);
        // Held objects follow when asked.
        EXPECT_EQ(t.cup->CurrentState(), step.state);
    }

    // Repeating the current state does nothing, not even to the areas.
    t.top->ToggleArea(ObjectState::InActive, false);
    // Top was just set apart from the table. Were the repeated Active passed down, Top would turn
    // Active again, and the check below would catch it.
    t.table->ToggleObject(ObjectState::Active, true);
    EXPECT_EQ(t.top->CurrentState(), ObjectState::InActive);
}

TEST_F(SaveableObjectTest, HidingAnObjectWithoutRenderersIsLoggedAndStillRecorded) {
    Table t = MakeTable();
    t.table->Initialize();
    // The lamp was given no renderer controller, so there is nothing to hide; this ends in a log
    // line, and the new state is stored all the same.
    t.lamp->ToggleObject(ObjectState::InActiveAndHiding, false);
    EXPECT_TRUE(Logged("<SaveableObject></color>: <color=red>Lamp</color>"));
    EXPECT_EQ(t.lamp->CurrentState(), ObjectState::InActiveAndHiding);
    t.lamp->ToggleObject(ObjectState::Active, false);
    EXPECT_EQ(t.lamp->CurrentState(), ObjectState::Active);
}

TEST_F(SaveableObjectTest, RecordsCarryTheExtensionOfTheObjectsContainer) {
    Table t = MakeTable();
    // Without a container the record has no extension, and applying a record that lacks one is
    // accepted.
    EXPECT_FALSE(t.lamp->GetSaveData()->Extension);
    t.lamp->ApplySaveData(SaveData{});

    auto& container = t.lamp->GetEntity().AddComponent<KeyValueSaveDataExtContainer>();
    container.AddOrUpdate("PatternReference", "Stripes");
    std::shared_ptr<SaveData> record = t.lamp->GetSaveData();
    // Copying the record clones its extension, so the Dots written to the container next cannot
    // reach the kept copy.
    SaveData kept(*record);
    container.AddOrUpdate("PatternReference", "Dots");
    t.lamp->ApplySaveData(kept);
    EXPECT_EQ(container.GetValue<std::string>("PatternReference", ""), "Stripes");

    // Areas keep records the same way.
    auto& areaContainer = t.shelf->GetEntity().AddComponent<KeyValueSaveDataExtContainer>();
    areaContainer.AddOrUpdate("IsFilled", true);
    SaveData areaRecord(*t.shelf->GetSaveData());
    areaContainer.AddOrUpdate("IsFilled", false);
    t.shelf->ApplySaveData(areaRecord);
    EXPECT_TRUE(areaContainer.GetValue("IsFilled", false));
}

TEST_F(SaveableObjectTest, TheIdComesFromTheIdComponentAndARowSetsItWithTheRest) {
    Table t = MakeTable();
    Database::ObjectSaveData row;
    row.ObjectID = *Database::Guid::Parse("5f0e2c1d-3b4a-4c5d-8e6f-708192a3b4c5");
    row.DefaultLocationID = 10100;
    row.AccessType = ContentAccessType(3);
    // One call passes on the row's id, location and access type. The id goes to the id component,
    // which is why the registry can lead back to the cup's entity.
    t.cup->NSSApplyObjectSaveData(row);
    EXPECT_EQ(t.cup->NSSGetObjectID(), row.ObjectID);
    EXPECT_EQ(t.cup->NSSDefaultLocationID(), 10100);
    EXPECT_EQ(t.cup->ContentAccessType(), ContentAccessType(3));
    EXPECT_EQ(Database::ObjectGuidRegistry::Resolve(row.ObjectID)->GetEntity().Name(), "Cup");

    t.cup->NSSRemoveObjectIDFromManager();
    EXPECT_TRUE(t.cup->NSSGetObjectID().IsEmpty());
    EXPECT_FALSE(Database::ObjectGuidRegistry::Resolve(row.ObjectID));

    // Without an id component: reading logs twice and throws, setting logs and goes on.
    engine::Runtime::DestroyImmediate(*t.lamp->GetComponent<Database::ObjectGuid>());
    // Pieces have an id component without being given one by the test, so the missing case has to
    // be made by destroying it.
    EXPECT_THROW(t.lamp->NSSGetObjectID(), InvalidOperationError);
    EXPECT_TRUE(Logged("No ObjectGuid attached"));
    EXPECT_TRUE(Logged("Exception caught and re-throw"));
    t.lamp->NSSSetObjectID(row.ObjectID);
    EXPECT_TRUE(Logged("Exception caught!"));
}

TEST_F(SaveableObjectTest, ASpawnedObjectIsThePlayersAndItsSubTreeRunsItsLatePassByMark) {
    auto& basket = Piece<LatePiece>("Basket");
    ActionAreaAttach& inside = Area(basket.GetEntity(), "Inside");
    basket.ownedAreas = {&inside};
    auto& apple = Piece<LatePiece>("Apple", &inside.GetEntity());
    auto& pear = Piece<LatePiece>("Pear", &inside.GetEntity());
    // Takes Apple and Pear into the basket but does not run the late pass: the journal checked
    // below holds one round of names, not two.
    basket.Initialize();
    apple.Mark = Mark(Group::Last);
    pear.Mark = Mark(Group::First);
    // The piece that fails is the one that runs first, so the check can show that a throw does not
    // stop those after it.
    pear.Fails = true;

    Database::BrelNSS::SetupUserSpawnedObject(basket, 10200, ContentAccessType::Free);

    EXPECT_TRUE(basket.NSSUserSpawned());
    EXPECT_EQ(basket.NSSDefaultLocationID(), 10200);
    EXPECT_EQ(basket.ContentAccessType(), ContentAccessType::Free);
    // Order 0, then the default 100000, then 200000; the failing pear is logged and the others still run.
    EXPECT_EQ(Journal, (std::vector<std::string>{"Pear", "Basket", "Apple"}));
    EXPECT_TRUE(Logged("Exception caught when perform post initialize on ItemDraggable Pear "));
}

} // namespace
} // namespace QV::Brel::Core::SaveableTests
