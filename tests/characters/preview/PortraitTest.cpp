/*
 * Checks how avatar portraits and clothing previews are drawn into the cells of a texture atlas,
 * judging the results by pixels read back from the page. A drawing test takes cells from a list,
 * queues draws on them, has the AvatarRTLoader singleton load the stage, and runs frames until the
 * queue is worked off. The fixture then cuts a cell out of its page and reduces it to a count of
 * drawn or differing pixels, compared with loose thresholds. Errors logged along the way collect
 * in one vector, which the drawing tests expect to be empty until they provoke an error
 * themselves.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/look/AvatarCharacterDefinition.h"
#include "characters/preview/AvatarRT.h"
#include "characters/preview/AvatarRTLoader.h"
#include "characters/preview/AvatarRTReference.h"
#include "characters/preview/PreviewChangeEquipment.h"
#include "characters/preview/PreviewInformationCanvas.h"
#include "characters/preview/RTObject.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/VectorArt.h"
#include "engine/ui/Text.h"
#include "support/GameContent.h"
#include "support/Pixels.h"
#include "support/SourceFolder.h"

using namespace engine;
using namespace QV::Brel::Core::Avatar;

namespace {

/// A drawing context and the game's content, with the logged errors kept.
class PortraitTest : public testing::Test {
protected:
    // The order matters: the device must exist before the draw system built on it, and content is
    // unmounted before mounting so that no mount from an earlier test stays. The listener comes
    // last, so errors logged during setup are not collected.
    void SetUp() override {
        Runtime::Reset();
        Application::SetIsPlaying(true);
        Screen::SetSize(1280, 720);
        // The window can be tiny because the tests read their pictures from the atlas pages, not
        // from the window.
        window = Window::Headless(64, 64);
        device = std::make_unique<RenderDevice>();
        InstallVectorDrawing(*device);
        // The callback reports the same 1280 x 720 as Screen::SetSize above; keep the two equal.
        draw = std::make_unique<DrawSystem>(*device, [] { return std::pair(1280, 720); });
        draw->Install();
        Content::UnmountAll();
        Content::Mount(test::SourceFolder() + "/content");
        Content::Mount(::test::RenderedContent());
        InstallContentLayer();
        AvatarVisualDatabase::DestroySingleton();
        listener = Log::AddListener([this](const LogMessage& m) {
            if (m.level == LogLevel::Error) errors.emplace_back(m.text);
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be gone before the fixture is destroyed.
        Log::RemoveListener(listener);
        AvatarVisualDatabase::DestroySingleton();
        Runtime::Reset();
        draw.reset();
        UninstallVectorDrawing();
        Content::UnmountAll();
    }

    // A list with an atlas of two cells per row on 256 x 256 pages.
    AvatarRTReference& List(const std::string& name) {
        // Cells are square, so two per row on a 256 pixel page makes them 128 x 128: four cells a
        // page, 16384 pixels each. The pixel thresholds in the tests are relative to that size.
        Entity& entity = Entity::Create(name);
        AvatarRTReference& list = entity.AddComponent<AvatarRTReference>();
        auto atlas = std::make_shared<RTObject>();
        atlas->Configure({256, 256}, 2, Color::White());
        list.SetRTObject(atlas);
        return list;
    }
    // Loading and queued draws move forward as frames run, so a test must step frames before it
    // looks at a cell.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Runtime::Frame(1.0 / 60.0);
    }
    static AvatarCharacterDefinition& Character(const std::string& name) {
        // Keeps a share of each loaded definition until the process ends, so the returned
        // reference stays valid when the vector grows. The name must exist, since the pointer is
        // dereferenced unchecked. The reference is to the shared definition, so copy Data before
        // changing a look.
        static std::vector<std::shared_ptr<AvatarCharacterDefinition>> kept;
        kept.push_back(Resources::Load<AvatarCharacterDefinition>("tables/Avatar/Character/" + name));
        return *kept.back();
    }
    // The cell's pixels, row by row.
    std::vector<Color32> Cell(AvatarRTReference& list, const RTObject::Fragment& fragment) {
        std::shared_ptr<RenderTexture> page = list.GetTexture(fragment);
        std::vector<Color32> all = draw->ReadPixels(*page);
        // The UV rectangle holds fractions of the page. On a 256 pixel page, x 0.5 and width 0.5
        // give x0 = 128 and w = 128, so columns 128 to 255 are copied.
        Rect uv = list.GetUV(fragment);
        int x0 = int(uv.x * page->Width()), y0 = int(uv.y * page->Height());
        int w = int(uv.width * page->Width()), h = int(uv.height * page->Height());
        std::vector<Color32> cell;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                cell.push_back(all[size_t(y) * page->Width() + x]);
        return cell;
    }
    // Pixels that are neither the stage's backdrop nor the atlas's white.
    static int Inked(const std::vector<Color32>& cell) {
        // Near-white or sky-coloured parts of a character are not counted either, so the result is
        // a lower bound on what was drawn. A cell left plain white gives 0.
        int count = 0;
        for (Color32 c : cell) {
            bool backdrop = test::ColourDistance(c, test::Sky) < 20;
            bool white = c.r > 250 && c.g > 250 && c.b > 250;
            if (!backdrop && !white) ++count;
        }
        return count;
    }
    static int Differing(const std::vector<Color32>& a, const std::vector<Color32>& b) {
        int count = 0;
        // Compares pixels by index up to the shorter length, so an empty picture gives 0. A
        // distance of 30 or less counts as equal, which absorbs small shading differences.
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (test::ColourDistance(a[i], b[i]) > 30) ++count;
        return count;
    }
    // GORB_SHOT=dir writes the page.
    void Save(AvatarRTReference& list, const RTObject::Fragment& fragment, const std::string& name) {
        // Without the variable, this returns before the costly read back. The whole page is saved,
        // so neighbouring cells on it appear too.
        const char* folder = std::getenv("GORB_SHOT");
        if (!folder) return;
        std::shared_ptr<RenderTexture> page = list.GetTexture(fragment);
        test::SaveShot(draw->ReadPixels(*page), page->Width(), page->Height(), name);
    }
    void WaitForStage() {
        // Stops at the first frame that finds the stage loaded and gives up after ten. The
        // function returns void because gtest's ASSERT macros require it.
        for (int i = 0; i < 10 && !AvatarRTLoader::Instance()->IsLoaded(); ++i)
            Frames(1);
        ASSERT_TRUE(AvatarRTLoader::Instance()->IsLoaded());
        ASSERT_TRUE(AvatarRTLoader::Instance()->GetAvatarRT());
    }

    // Members are destroyed in reverse order, so the draw system goes before its device, and the
    // device before the window.
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<DrawSystem> draw;
    std::vector<std::string> errors;
    // The handle from AddListener, needed to remove the listener again.
    int listener = 0;
};

// Cells are handed out down each column, then the next; a full atlas grows a page; a cell given back comes last.
TEST_F(PortraitTest, AnAtlasHandsOutCellsColumnByColumnAndGrowsPages) {
    RTObject atlas;
    atlas.Configure({512, 512}, 4);
    std::vector<std::shared_ptr<RTObject::Fragment>> cells;
    for (int i = 0; i < 16; ++i)
        cells.push_back(atlas.Alloc());
    // 512 / 4 gives cells of 128 pixels, so a page has 4 rows and 16 cells, all taken by the loop
    // above.
    EXPECT_EQ(atlas.CellCountY(), 4);
    std::vector<int> first;
    for (int i = 0; i < 6; ++i)
        first.push_back(cells[size_t(i)]->Position());
    // A position is row * 4 + column. Going down the first column gives 0, 4, 8, 12, and the
    // second column starts with 1, 5.
    EXPECT_EQ(first, (std::vector<int>{0, 4, 8, 12, 1, 5}));
    // The sixth cell has position 5, which is row 1, column 1, so its corner lies a quarter of the
    // page in on both axes.
    Rect uv = atlas.GetUV(*cells[5]);
    EXPECT_EQ(uv, (Rect{0.25f, 0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(atlas.PageCount(), 1);
    std::shared_ptr<RTObject::Fragment> seventeenth = atlas.Alloc();
    EXPECT_EQ(atlas.PageCount(), 2);
    // Index is the page number counted from zero.
    EXPECT_EQ(seventeenth->Index, 1);
    EXPECT_EQ(atlas.GetRenderTexture(*seventeenth)->Width(), 512);
    atlas.Release(cells[0]);
    EXPECT_FALSE(cells[0]->IsValid);
    // The second page has 16 cells and one is taken, so 15 fresh ones must go out before the
    // released cell returns.
    for (int i = 0; i < 15; ++i)
        EXPECT_NE(atlas.Alloc(), cells[0]) << "the cell given back waits behind the other free ones";
    EXPECT_EQ(atlas.Alloc(), cells[0]);
    EXPECT_TRUE(cells[0]->IsValid);

    RTObject empty;
    // The cell side would be 512 / 2 = 256, but the page is 64 high, so no row fits and Alloc
    // answers null.
    empty.Configure({512, 64}, 2);
    EXPECT_EQ(empty.Alloc(), nullptr) << "a cell taller than the page: no cells at all";
}

// Three queued portraits fill three cells with three looks, after the stage has loaded, one character a frame.
TEST_F(PortraitTest, QueuedPortraitsFillTheirCellsWithTheirLooks) {
    AvatarRTReference& list = List("List");
    auto a = list.GetFragment(), b = list.GetFragment(), c = list.GetFragment();
    const char* names[] = {"CharacterHuman01", "CharacterHuman02", "CharacterHumanChild001"};
    std::shared_ptr<RTObject::Fragment> cells[] = {a, b, c};
    // The draws are queued before the stage is asked for, so they have to wait in the list until
    // it is there.
    for (int i = 0; i < 3; ++i) {
        AvatarCharacterDefinition& character = Character(names[i]);
        list.DrawAvatarCharacterDeferred(cells[i], character.Data, character.PresetsData);
    }
    AvatarRTLoader::Instance()->Load(list);
    WaitForStage();
    EXPECT_NE(SceneManager::Find("AvatarPreview"), nullptr) << "the stage is loaded beside the scene";
    EXPECT_FALSE(AvatarRTLoader::Instance()->GetAvatarRT()->Camera()->Enabled()) << "it draws only when asked";
    // Three characters at one a frame need at least three frames; eight leave some slack.
    Frames(8);
    EXPECT_EQ(list.QueuedCount(), 0u);
    Save(list, *a, "portraits.png");
    std::vector<Color32> pictures[] = {Cell(list, *a), Cell(list, *b), Cell(list, *c)};
    // 2000 is about an eighth of the 16384 pixels in a cell.
    for (const auto& picture : pictures)
        EXPECT_GT(Inked(picture), 2000);
    // All three pairs are compared, so one look landing in two cells fails whichever two they are.
    EXPECT_GT(Differing(pictures[0], pictures[1]), 500);
    EXPECT_GT(Differing(pictures[1], pictures[2]), 500);
    EXPECT_GT(Differing(pictures[0], pictures[2]), 500);
    // The streamed message is evaluated just when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Two lists that draw looks of one build at once each get their own look: one character draw at a time.
TEST_F(PortraitTest, TwoListsDrawingTheSameBuildGetTheirOwnLooks) {
    AvatarCharacterDefinition& character = Character("CharacterHuman01");
    // A copy, because character refers to the shared definition that the first list draws from.
    AvatarCharacterData green = character.Data;
    green.OutfitTop = "TopBerryHoodie";
    green.Hair = "HairSpiky";
    AvatarRTReference& first = List("First");
    AvatarRTReference& second = List("Second");
    AvatarRTLoader::Instance()->Load(first);
    AvatarRTLoader::Instance()->Load(second);
    WaitForStage();
    auto mine = first.GetFragment();
    auto theirs = second.GetFragment();
    first.DrawAvatarCharacterDeferred(mine, character.Data, AvatarVisualDefinitionType::None, "");
    second.DrawAvatarCharacterDeferred(theirs, green, AvatarVisualDefinitionType::None, "");
    // Both draws are pending when these frames start, which is what makes the two lists compete
    // for the one stage.
    Frames(8);
    // The same looks drawn alone, one after the other.
    auto mineAlone = first.GetFragment();
    first.DrawAvatarCharacterDeferred(mineAlone, character.Data, AvatarVisualDefinitionType::None, "");
    Frames(4);
    auto theirsAlone = second.GetFragment();
    second.DrawAvatarCharacterDeferred(theirsAlone, green, AvatarVisualDefinitionType::None, "");
    Frames(4);
    EXPECT_GT(Differing(Cell(first, *mine), Cell(second, *theirs)), 300) << "two looks, two pictures";
    // The first comparison would still pass if the two looks had swapped cells; matching each
    // against its picture drawn alone rules that out.
    EXPECT_LT(Differing(Cell(first, *mine), Cell(first, *mineAlone)), 20);
    EXPECT_LT(Differing(Cell(second, *theirs), Cell(second, *theirsAlone)), 20);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Previewing an eye shape draws the face without hair and with the shape on both eyes; the caller's look stays.
TEST_F(PortraitTest, APreviewedEyeShapeShowsClearOfTheHairAndLeavesTheCallersLook) {
    AvatarRTReference& list = List("List");
    AvatarRTLoader::Instance()->Load(list);
    WaitForStage();
    AvatarRT& stage = *AvatarRTLoader::Instance()->GetAvatarRT();
    AvatarCharacterData look = Character("CharacterHuman01").Data;
    // With a bald look, the check below that the hair is removed would prove nothing.
    ASSERT_FALSE(look.Hair.empty());
    const AvatarCharacterData before = look;
    auto cell = list.GetFragment();
    list.DrawAvatarCharacterDeferred(cell, look, AvatarVisualDefinitionType::EyeShape, "EyeSleepy");
    Frames(4);
    EXPECT_EQ(look, before);
    EXPECT_GT(Inked(Cell(list, *cell)), 500);

    // SetAvatarData edits the record it is given, so it gets a copy of its own, and the edits can
    // be inspected directly.
    AvatarCharacterData written = before;
    AvatarPreviewCameraGroup* group = stage.SetAvatarData(written, AvatarVisualDefinitionType::EyeShape, "EyeSleepy");
    ASSERT_TRUE(group);
    EXPECT_EQ(written.Hair, "");
    EXPECT_EQ(written.LeftEyeShape, "EyeSleepy");
    EXPECT_EQ(written.RightEyeShape, "EyeSleepy");
    EXPECT_EQ(group->BodyType(), AvatarVisualDatabase::Instance().GetBodyType(written.Body));
    // An arm shape shows on the left arm alone.
    written.RightArmSpecShape = "Old";
    written.LeftLegSpecShape = "Old";
    // The old right arm and left leg shapes are there to show that previewing one limb shape
    // clears the others.
    stage.SetAvatarData(written, AvatarVisualDefinitionType::ArmSpecShape, "Cast");
    EXPECT_EQ(written.LeftArmSpecShape, "Cast");
    EXPECT_EQ(written.RightArmSpecShape, "");
    EXPECT_EQ(written.LeftLegSpecShape, "");
    EXPECT_TRUE(errors.empty()) << errors.front();
    // A kind no placement serves takes the first one, and says so.
    group->ActivateSettingsOnCamera(*stage.Camera(), AvatarVisualDefinitionType::Emoji);
    // The vector was empty just before, so exactly one entry belongs to this call. ASSERT guards
    // the read of errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Cannot find camera for Emoji, use first one"));
}

// A worn piece is drawn at once, framed on its item; a released cell's queued draw is skipped.
TEST_F(PortraitTest, AWornPieceIsDrawnOnItsItemAndAReleasedCellIsSkipped) {
    AvatarRTReference& list = List("List");
    AvatarRTLoader::Instance()->Load(list);
    WaitForStage();
    auto top = list.GetFragment(), hat = list.GetFragment(), dropped = list.GetFragment();
    list.Clear();
    list.DrawEquipmentDeferred(top, AvatarVisualDefinitionType::Top, "TopStripeSweater");
    list.DrawEquipmentDeferred(hat, AvatarVisualDefinitionType::Hat, "HatSunHat");
    list.DrawEquipmentDeferred(dropped, AvatarVisualDefinitionType::Top, "TopSunnyTee");
    // The draw is already queued at this point; releasing the cell has to cancel it without
    // leaving an entry in the queue.
    list.Release(dropped);
    Frames(2);
    EXPECT_EQ(list.QueuedCount(), 0u);
    EXPECT_GT(Inked(Cell(list, *top)), 1000);
    EXPECT_GT(Inked(Cell(list, *hat)), 1000);
    EXPECT_EQ(Inked(Cell(list, *dropped)), 0) << "still the cleared white";
    Save(list, *top, "portrait-items.png");
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Anything but a worn item cannot take the piece.
    struct Stranger : JX::FromBrel::Utils::ICommandExecutor {
        // Passes itself to the command, which then has to work out what kind of executor it has
        // reached.
        void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override { command.Accept(*this); }
    } stranger;
    stranger.ExecuteCommand(PreviewChangeEquipment::GetStatic(AvatarVisualDefinitionType::Bag, "BagSatchel"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Bag BagSatchel not being executed"));
}

// The line break goes between lines, not after the last, so a single line reads back exactly as it
// was appended.
TEST_F(PortraitTest, TheInformationTextGathersLines) {
    Entity& entity = Entity::Create("Info");
    Text& text = entity.AddComponent<Text>();
    PreviewInformationCanvas& info = entity.AddComponent<PreviewInformationCanvas>();
    info.SetTextComponent(Ref<Text>(&text));
    info.AppendLine("HairBob");
    EXPECT_EQ(info.Value(), "HairBob");
    info.AppendLine("HairChestnut");
    EXPECT_EQ(info.Value(), "HairBob\nHairChestnut");
    info.Clear();
    EXPECT_EQ(info.Value(), "");
}

} // namespace
