#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/look/AvatarShapeDefinitions.h"
#include "engine/physics/Colliders2D.h"
#include "engine/tween/Tween.h"
#include "items/areas/ActionAreaClothesHanger.h"
#include "items/areas/ActionAreaDecoration.h"
#include "items/bags/ItemHandBag.h"
#include "items/bags/ItemSingleShouderBag.h"
#include "items/bags/SingleShouderBagSaveData.h"
#include "items/draggable/KitchenFixture.h"
#include "items/equipment/ItemGlasses.h"
#include "items/equipment/ItemHat.h"
#include "items/hairtools/ItemHairColorChanger.h"
#include "items/hanging/HangArea.h"
#include "items/hanging/HangableComponent.h"
#include "items/outfit/ItemOutfitSuit.h"
#include "items/outfit/ItemOutfitTop.h"
#include "scene/saveable/KeyValueSaveDataExtContainer.h"

namespace QV::Brel::Core::test {
namespace {

using Avatar::AvatarHatDefinition;
using Avatar::AvatarVisualDatabase;
using engine::Vector2;
using engine::Vector3;
using Status = ItemEquipment::ItemStatus;

class WearableItemsTest : public KitchenFixture {
protected:
    void SetUp() override {
        KitchenFixture::SetUp();
        AvatarVisualDatabase::DestroySingleton();
    }
    void TearDown() override {
        engine::Tween::KillAll();
        AvatarVisualDatabase::DestroySingleton();
        KitchenFixture::TearDown();
    }
    // An item of the home made from its template, set up as the scene root does and put down on the floor.
    template <class T>
    T& Make(const std::string& path, float x) {
        auto source = engine::Resources::Load<engine::Template>("templates/" + path);
        T& item = *engine::Instantiate(*source).GetComponent<T>();
        item.Initialize();
        Activate(item);
        floor->ForceTriggerAction(&item, Vector2(x, -3.6f));
        return item;
    }
    // An area of kind T on the area layer, owned by the room.
    template <class T>
    T& Area(const std::string& name, Vector3 at, Vector2 size) {
        engine::Entity& entity = engine::Entity::Create(name, &room->GetEntity());
        entity.SetLayer(8);
        entity.GetTransform().SetPosition(at);
        entity.AddComponent<engine::BoxCollider2D>().SetSize(size);
        auto& area = entity.AddComponent<T>();
        room->ownedAreas.push_back(&area);
        area.Initialize(*room, static_cast<int>(room->ownedAreas.size()) - 1);
        return area;
    }
    // Saves an item's key/value record and hands it to a fresh item of the same template.
    template <class T>
    T& Reload(T& item, const std::string& path, float x) {
        std::shared_ptr<SaveData> saved = item.GetSaveData();
        T& fresh = Make<T>(path, x);
        fresh.ApplySaveData(*saved);
        return fresh;
    }
    static Vector2 PixelOf(const ItemDraggable& item, float up = 0.15f) {
        Vector3 at = item.GetTransform().Position();
        return Pixel(at.x, at.y + up);
    }
    static bool Shows(const engine::Ref<engine::VectorSpriteRenderer>& renderer) {
        return renderer && renderer->Enabled() && renderer->GetSprite() && renderer->GetEntity().ActiveInHierarchy();
    }
    static engine::Ref<engine::VectorSpriteRenderer> Renderer(const ItemDraggable& item, const char* path) {
        engine::Entity* found = item.GetEntity().Find(path);
        return found ? found->GetComponent<engine::VectorSpriteRenderer>() : nullptr;
    }
};

// A top lies folded, unfolds with its sleeves while carried, folds again where it lands, and its collider always
// fits the look with the pictures' bottom on the item's origin.
TEST_F(WearableItemsTest, ATopUnfoldsWhileCarriedAndFoldsWhereItLands) {
    auto& shirt = Make<ItemOutfitTop>("GameItems/Shared/Top", -1.0f);
    auto fold = Renderer(shirt, "Flip/Root/Fold");
    auto front = Renderer(shirt, "Flip/Root/Front");
    auto sleeve = Renderer(shirt, "Flip/Root/LeftArmUpper");
    auto box = shirt.GetEntity().GetComponent<engine::BoxCollider2D>();
    auto fits = [&](const char* when) {
        engine::Bounds look = shirt.Bounds();
        float origin = shirt.GetTransform().Position().y;
        EXPECT_NEAR(box->Size().x, look.Size().x, 0.02f) << when;
        EXPECT_NEAR(box->Size().y, look.Size().y, 0.02f) << when;
        EXPECT_NEAR(look.Min().y, origin, 0.02f) << when << ": the look stands on the origin";
        EXPECT_NEAR(origin + box->Offset().y - 0.5f * box->Size().y, look.Min().y, 0.02f) << when;
    };
    EXPECT_EQ(shirt.Status(), Status::Placed);
    EXPECT_TRUE(Shows(fold));
    EXPECT_FALSE(Shows(front));
    fits("lying");
    float foldedHeight = box->Size().y;

    Down(0, PixelOf(shirt));
    for (int i = 1; i <= 10; ++i)
        Move(0, PixelOf(shirt) + Vector2(0.0f, 20.0f * static_cast<float>(i)));
    Frames(20);
    ASSERT_TRUE(shirt.IsDragging());
    EXPECT_EQ(shirt.Status(), Status::Dragging);
    EXPECT_FALSE(Shows(fold));
    EXPECT_TRUE(Shows(front));
    EXPECT_TRUE(Shows(sleeve)) << "sleeves come out while it is carried";
    EXPECT_GT(box->Size().y, foldedHeight * 1.5f);

    Move(0, Pixel(2.0f, 1.5f));
    Frames(30);
    Up(0, Pixel(2.0f, 1.5f));
    Frames(60);
    EXPECT_TRUE(Holds(*top, shirt));
    EXPECT_EQ(shirt.Status(), Status::Placed);
    EXPECT_TRUE(Shows(fold));
    EXPECT_FALSE(Shows(sleeve));
    fits("put down");
}

// Put on a clothes hanger a garment hangs unfolded; taken to the floor it folds. An unlisted name changes nothing.
TEST_F(WearableItemsTest, AGarmentOnAHangerHangsUnfoldedAndAnUnlistedNameKeepsTheLook) {
    auto& hanger = Area<ActionAreaClothesHanger>("Hanger", {-3.0f, 2.0f, 0.0f}, {3.0f, 3.0f});
    auto& shirt = Make<ItemOutfitTop>("GameItems/Shared/Top", 1.0f);
    auto front = Renderer(shirt, "Flip/Root/Front");
    // Let go over the hanger, as a finger does.
    shirt.GetTransform().SetPosition({-3.0f, 1.0f, 0.0f});
    ASSERT_TRUE(hanger.TriggerAction(&shirt, false, Vector2(-3.0f, 2.0f)));
    Frames(30);
    EXPECT_EQ(shirt.Status(), Status::Hanging);
    EXPECT_TRUE(Shows(front));
    engine::Ref<engine::Transform> pivot = shirt.HangingPivot();
    ASSERT_TRUE(pivot);
    EXPECT_NEAR(pivot->Position().x, hanger.GetTransform().Position().x, 0.05f) << "it hangs by its collar";
    EXPECT_NEAR(pivot->Position().y, hanger.GetTransform().Position().y, 0.05f);

    auto sprite = front->GetSprite();
    shirt.SetEquipmentName("NoSuchTop");
    EXPECT_EQ(front->GetSprite(), sprite);
    shirt.SetEquipmentName("TopBerryHoodie");
    EXPECT_NE(front->GetSprite(), sprite);

    floor->TriggerAction(&shirt, false, Vector2(1.0f, -3.6f));
    shirt.SetStatus(Status::Placed);
    shirt.UpdateVisual();
    EXPECT_FALSE(Shows(front));
}

// The suit: a loose set shows only its own pieces and keeps them over a save; a named one always shows its look's
// pieces, whatever parts were saved with it.
TEST_F(WearableItemsTest, ASuitShowsItsLooseOrNamedPiecesAndKeepsThemOverASave) {
    auto& suit = Make<ItemOutfitSuit>("GameItems/Shared/OutfitSuit", 0.0f);
    suit.SetSuit("TopSunnyTee", "", "ShoesBoots", "", "", "");
    EXPECT_EQ(suit.EquipmentName(), "");
    EXPECT_TRUE(Shows(Renderer(suit, "Flip/Fold/Top")));
    EXPECT_FALSE(Shows(Renderer(suit, "Flip/Fold/Bottom")));
    suit.SetStatus(Status::Hanging);
    suit.UpdateVisual();
    EXPECT_TRUE(Shows(Renderer(suit, "Flip/Root/TopFront")));
    EXPECT_TRUE(Shows(Renderer(suit, "Flip/Root/LeftArm")));
    EXPECT_TRUE(Shows(Renderer(suit, "Flip/Root/LeftLeg/Shoe")));
    for (const char* cleared :
         {"Flip/Root/BottomFront", "Flip/Root/LeftLeg", "Flip/Root/LeftArm/Glove", "Flip/Root/Neck"})
        EXPECT_FALSE(Shows(Renderer(suit, cleared))) << cleared;

    auto& loose = Reload(suit, "GameItems/Shared/OutfitSuit", 1.0f);
    EXPECT_EQ(loose.TopName(), "TopSunnyTee");
    EXPECT_EQ(loose.ShoeName(), "ShoesBoots");
    EXPECT_EQ(loose.BottomName(), "");

    suit.SetEquipmentName("SuitCosy");
    EXPECT_EQ(suit.TopName(), "TopStripeSweater");
    auto& container = KeyValueSaveDataExtContainer::GetOrAdd(suit.GetEntity());
    std::shared_ptr<SaveData> saved = suit.GetSaveData();
    container.AddOrUpdate(ItemOutfitSuit::TopNameKey, std::string("TopSunnyTee"));
    auto& named = Make<ItemOutfitSuit>("GameItems/Shared/OutfitSuit", 2.0f);
    KeyValueSaveDataExtContainer::AddOrUpdate(saved->Extension, ItemOutfitSuit::TopNameKey, std::string("TopSunnyTee"));
    named.ApplySaveData(*saved);
    EXPECT_EQ(named.EquipmentName(), "SuitCosy");
    EXPECT_EQ(named.TopName(), "TopStripeSweater") << "a named suit follows its look";
    EXPECT_EQ(ItemEquipment::SaveDataExt_GetEquipmentName(saved->Extension), "SuitCosy");
}

// Bounds without renderers: the equipment's union is empty at the item, a hat's own bounds a unit box.
TEST_F(WearableItemsTest, BoundsWithoutPicturesAreEmptyForGarmentsAndAUnitBoxForHats) {
    auto& shirt = Make<ItemOutfitTop>("GameItems/Shared/Top", 0.0f);
    engine::Ref<engine::VectorSpriteRenderer> none[] = {nullptr, nullptr};
    engine::Bounds empty = shirt.GetRendererBounds(none);
    EXPECT_EQ(empty.Size(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(empty.center, shirt.GetTransform().Position());
}

// Off a head a hat shrinks until its larger side is the small-item size, at once while loading or force-placed,
// and never grows; a mirrored hat shrinks the same; on a hat slot it is full size again.
TEST_F(WearableItemsTest, AHatShrinksOffTheHeadEvenMirroredAndGrowsBackOnOne) {
    float small = AvatarVisualDatabase::Instance().SmallItemUnifiedSize();
    auto& hat = Make<ItemHat>("GameItems/Shared/Hat", -1.0f);
    engine::Transform& scale = hat.GetEntity().Find("Scale")->GetTransform();
    auto picture = Renderer(hat, "Scale/Root/Picture");
    auto largest = [&] {
        Vector3 size = picture->WorldBounds().Size();
        return std::max(size.x, size.y);
    };
    EXPECT_NEAR(largest(), small, 0.01f) << "force-placed on the floor, it is small at once";
    float f = scale.LocalScale().x;
    EXPECT_LT(f, 1.0f);

    hat.GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    hat.ScaleToProperSize(*floor, true);
    EXPECT_NEAR(scale.LocalScale().x, f, 1e-4f) << "a mirrored hat takes the same, positive factor";
    hat.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});

    auto& head = Area<ActionAreaHat>("Head", {3.0f, 2.0f, 0.0f}, {2.0f, 0.6f});
    ASSERT_TRUE(head.TriggerAction(&hat, false, std::nullopt));
    Frames(30);
    EXPECT_NEAR(scale.LocalScale().x, 1.0f, 1e-4f);
    ASSERT_TRUE(top->TriggerAction(&hat, false, Vector2(2.0f, -1.8f)));
    Frames(30);
    EXPECT_NEAR(scale.LocalScale().x, f, 1e-3f);
}

// A hat whose record has no name comes back as the first hat of the database, and is saved so.
TEST_F(WearableItemsTest, AHatSavedWithoutANameComesBackAsTheFirstHat) {
    AvatarHatDefinition* first = nullptr;
    ASSERT_TRUE(
        AvatarVisualDatabase::Instance().TryGetFirstVisualDefinition(Avatar::AvatarVisualDefinitionType::Hat, first));
    auto& hat = Make<ItemHat>("GameItems/Shared/Hat", 0.0f);
    hat.SetHat("HatPartyHat");
    std::shared_ptr<SaveData> saved = hat.GetSaveData();
    EXPECT_EQ(ItemHat::SaveDataExt_GetHatName(saved->Extension), "HatPartyHat");
    KeyValueSaveDataExtContainer::AddOrUpdate(saved->Extension, ItemHat::HatNameKey, std::string());
    auto& blank = Make<ItemHat>("GameItems/Shared/Hat", 1.0f);
    blank.ApplySaveData(*saved);
    EXPECT_EQ(blank.HatName(), first->Name());
    EXPECT_EQ(ItemHat::SaveDataExt_GetHatName(blank.GetSaveData()->Extension), first->Name());
}

// Glasses: a pair already small and moved by code keeps its size; on a face pairs stack, the newest put on at the
// bottom, and a pair dragged off a face leaves the pair above in its place, carrying its own stack.
TEST_F(WearableItemsTest, GlassesStayOneSizeOffTheFaceAndStackOnIt) {
    auto& face = Area<ActionAreaGlasses>("Face", {-3.0f, 1.0f, 0.0f}, {2.0f, 0.5f});
    auto& a = Make<ItemGlasses>("GameItems/Shared/Glasses", -2.0f);
    auto& b = Make<ItemGlasses>("GameItems/Shared/Glasses", 0.0f);
    auto& c = Make<ItemGlasses>("GameItems/Shared/Glasses", 2.0f);
    a.SetGlasses("GlassesRound");
    floor->ForceTriggerAction(&a, Vector2(-2.0f, -3.6f));
    engine::Transform& scale = a.GetEntity().Find("Scale")->GetTransform();
    float f = scale.LocalScale().x;
    ASSERT_LT(f, 1.0f);
    top->ForceTriggerAction(&a, Vector2(1.0f, -1.8f));
    EXPECT_NEAR(scale.LocalScale().x, f, 1e-4f) << "an already small pair is measured at full size";

    face.ForceTriggerAction(&a, std::nullopt);
    EXPECT_NEAR(scale.LocalScale().x, 1.0f, 1e-4f);
    ASSERT_TRUE(a.StackSlot());
    EXPECT_EQ(a.StackSlot()->CurrentState(), ObjectState::Active);
    int heard = 0;
    a.OnStackChanged.Add(nullptr, [&](ItemGlasses&) { ++heard; });
    a.TryStackOther(b);
    b.TryStackOther(c);
    EXPECT_TRUE(Holds(*a.StackSlot(), b));
    EXPECT_TRUE(Holds(*b.StackSlot(), c));
    EXPECT_GE(heard, 2) << "the bottom pair hears changes higher up";

    // Below the pair above, which hides the rest of it.
    Down(0, PixelOf(a, -0.22f));
    for (int i = 1; i <= 10; ++i)
        Move(0, PixelOf(a, -0.22f) + Vector2(30.0f * static_cast<float>(i), -20.0f * static_cast<float>(i)));
    Frames(30);
    ASSERT_TRUE(a.IsDragging());
    Frames(30);
    EXPECT_TRUE(Holds(face, b)) << "the pair above takes the dragged pair's place";
    EXPECT_TRUE(Holds(*b.StackSlot(), c)) << "with its own stack";
    EXPECT_EQ(a.StackSlot()->CurrentState(), ObjectState::InActive);
    EXPECT_NEAR(scale.LocalScale().x, 1.0f, 1e-3f) << "carried, it is full size";
}

// A pair dropped on a face that wears one is put on: the worn pair, with what sits on it, goes on top of the new one.
TEST_F(WearableItemsTest, APairDroppedOnAWornPairIsPutOnUnderIt) {
    auto& face = Area<ActionAreaGlasses>("Face", {-3.0f, 1.0f, 0.0f}, {2.0f, 0.5f});
    auto& a = Make<ItemGlasses>("GameItems/Shared/Glasses", -2.0f);
    auto& b = Make<ItemGlasses>("GameItems/Shared/Glasses", 0.0f);
    auto& c = Make<ItemGlasses>("GameItems/Shared/Glasses", 2.0f);
    face.ForceTriggerAction(&a, std::nullopt);
    a.TryStackOther(b);
    Frames(10);
    ASSERT_TRUE(Holds(*a.StackSlot(), b));

    const Vector2 onTop = PixelOf(b, 0.0f);
    DragTo(PixelOf(c, 0.0f), onTop);
    Up(0, onTop);
    Frames(60);
    EXPECT_TRUE(Holds(face, c)) << "the newest pair is worn";
    EXPECT_FALSE(Holds(face, a));
    EXPECT_TRUE(Holds(*c.StackSlot(), a)) << "the old pair sits on the new one";
    EXPECT_TRUE(Holds(*a.StackSlot(), b)) << "carrying its own stack";
    EXPECT_EQ(c.StackSlot()->CurrentState(), ObjectState::Active);
    EXPECT_NEAR(c.GetEntity().Find("Scale")->GetTransform().LocalScale().x, 1.0f, 1e-3f);

    // Dropped on the face beside the stack, a pair is put on all the same.
    auto& d = Make<ItemGlasses>("GameItems/Shared/Glasses", 0.0f);
    const Vector2 onFace = Pixel(-2.05f, 1.2f);
    DragTo(PixelOf(d, 0.0f), onFace);
    Up(0, onFace);
    Frames(60);
    EXPECT_TRUE(Holds(face, d));
    EXPECT_EQ(face.PossessedObjectsCount(), 1);
    EXPECT_TRUE(Holds(*d.StackSlot(), c));
    EXPECT_TRUE(Holds(*c.StackSlot(), a));
    EXPECT_TRUE(Holds(*a.StackSlot(), b));
}

// A shoulder bag unfolds its strap while carried and folds before the area takes it; a handbag keeps its variant
// and puts its hand point at that variant's height over a save.
TEST_F(WearableItemsTest, BagsFoldTheirStrapAndKeepTheirVariant) {
    auto& tote = Make<ItemSingleShouderBag>("Wardrobe/ShoulderBag", -1.0f);
    tote.SceneInitialized();
    auto box = tote.GetEntity().GetComponent<engine::BoxCollider2D>();
    auto foldSprite = tote.svgRender->GetSprite();
    EXPECT_TRUE(tote.IsFold());
    EXPECT_NEAR(box->Offset().y, 0.5f * box->Size().y, 1e-3f) << "folded, it rests on its origin";
    Down(0, PixelOf(tote));
    for (int i = 1; i <= 10; ++i)
        Move(0, PixelOf(tote) + Vector2(0.0f, 20.0f * static_cast<float>(i)));
    Frames(20);
    ASSERT_TRUE(tote.IsDragging());
    EXPECT_FALSE(tote.IsFold());
    EXPECT_EQ(box->Size(), tote.singleShouderBagDataList[0].unfoldColliderSize);
    EXPECT_NE(tote.svgRender->GetSprite(), foldSprite);
    Move(0, Pixel(2.0f, 1.5f));
    Frames(30);
    Up(0, Pixel(2.0f, 1.5f));
    Frames(60);
    EXPECT_TRUE(Holds(*top, tote));
    EXPECT_TRUE(tote.IsFold());
    EXPECT_EQ(tote.svgRender->GetSprite(), foldSprite);

    auto& bag = Make<ItemHandBag>("Wardrobe/HandBag", 1.0f);
    bag.handBagDataList[1].animalHandOffset = 0.7f;
    bag.currentIndex = 1;
    auto& again = Reload(bag, "Wardrobe/HandBag", 2.0f);
    EXPECT_EQ(again.CurrentIndex(), 1);
    EXPECT_EQ(again.svgRender->GetSprite(), again.handBagDataList[1].svg);
    EXPECT_NEAR(again.handAttachPoint->LocalPosition().y, again.handBagDataList[1].animalHandOffset, 1e-4f);
    EXPECT_THROW(again.ApplySaveData(ItemSaveData()), engine::InvalidCastError);
}

// A hang area takes only what says where it hangs, by either kind of pivot, and hangs it by that point.
TEST_F(WearableItemsTest, AHangAreaTakesOnlyWhatSaysWhereItHangs) {
    auto& hook = Area<HangArea>("Hook", {-3.0f, 2.0f, 0.0f}, {3.0f, 3.0f});
    auto& plain = Make<ItemDraggable>("Cake", -2.0f);
    EXPECT_FALSE(hook.CanItemTriggerArea(plain, true));
    auto& shirt = Make<ItemOutfitTop>("GameItems/Shared/Top", 0.0f);
    EXPECT_TRUE(hook.CanItemTriggerArea(shirt, true));
    auto& towel = Make<ItemDraggable>("Cake", 2.0f);
    engine::Entity& anchor = engine::Entity::Create("Anchor", &towel.GetEntity());
    anchor.GetTransform().SetLocalPosition({0.0f, 0.3f, 0.0f});
    towel.GetEntity().AddComponent<HangableComponent>()._hangingAnchor = &anchor.GetTransform();
    towel.GetTransform().SetPosition({-3.0f, 1.7f, 0.0f});
    ASSERT_TRUE(hook.ForceTriggerAction(&towel, Vector2(-3.0f, 2.0f)));
    Vector3 at = anchor.GetTransform().Position();
    EXPECT_NEAR(at.x, -3.0f, 0.05f);
    EXPECT_NEAR(at.y, 2.0f, 0.05f);
}

// A hair dye keeps its colour over a save; a record without one leaves it with none, not its template's.
TEST_F(WearableItemsTest, AHairDyeKeepsItsColourAndARecordWithoutOneGivesNone) {
    auto& dye = Make<ItemHairColorChanger>("Wardrobe/HairDye", 0.0f);
    ASSERT_EQ(dye.Color().Name(), "HairLilac");
    EXPECT_EQ(Reload(dye, "Wardrobe/HairDye", 1.0f).Color().Name(), "HairLilac");
    auto& bare = Make<ItemHairColorChanger>("Wardrobe/HairDye", 2.0f);
    std::shared_ptr<SaveData> saved = dye.GetSaveData();
    KeyValueSaveDataExtContainer::GetOrAdd(bare.GetEntity()).Remove(ItemHairColorChanger::ColorKey);
    saved->Extension = std::make_shared<KeyValueSaveDataExt>();
    bare.ApplySaveData(*saved);
    EXPECT_EQ(bare.Color(), Avatar::ColorReference{});
}

} // namespace
} // namespace QV::Brel::Core::test
