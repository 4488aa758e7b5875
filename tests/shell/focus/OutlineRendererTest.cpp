/*
 * Checks how OutlineRenderer exchanges a renderer's shared material for one from the OutlineLut
 * table and gives the earlier one back when it is switched off. Materials are compared by pointer,
 * so an equal copy does not pass for the table's own. The table is a singleton that outlives a
 * single test unless it is destroyed, so the fixture drops it both before and after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/VectorArt.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "shell/focus/OutlineLut.h"
#include "shell/focus/OutlineRenderer.h"
#include "support/GameContent.h"

namespace JX::Shell {
namespace {

using engine::Runtime;

/// The shipped outline table on a headless device, which makes its materials.
class OutlineRendererTest : public ::test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Runtime::Reset();
        ::test::MountShippedContent();
        // The base SetUp has to run before this, because it provides the device that is
        // dereferenced here.
        engine::InstallVectorDrawing(*device);
        // With the old table gone, the first Instance() call in a test makes a new one on this
        // test's device and content.
        OutlineLut::DestroySingleton();
    }
    void TearDown() override {
        // The table is dropped first, while vector drawing and the mounted content are still in
        // place.
        OutlineLut::DestroySingleton();
        Runtime::Reset();
        engine::UninstallVectorDrawing();
        engine::Content::UnmountAll();
    }
    // The tests rely on getting the same pointer for the same state at every call.
    static std::shared_ptr<engine::Material> Outline(OutlineState state) {
        return OutlineLut::Instance().GetOutlineMaterial(state);
    }
};

TEST_F(OutlineRendererTest, TheOutlineSwapsMaterialsOnlyWhileItIsOn) {
    engine::Entity& entity = engine::Entity::Create("Sofa");
    auto& sprite = entity.AddComponent<engine::SpriteRenderer>();
    // A copy of the Trouble material has the same settings at another address, so the checks can
    // tell the sprite's own material from the table's.
    auto own = std::make_shared<engine::Material>(*Outline(OutlineState::Trouble));
    sprite.SetSharedMaterial(own);
    auto& outline = entity.AddComponent<OutlineRenderer>();

    outline.SetColor(OutlineState::Trouble);
    outline.HighLightOutline(true, true);
    EXPECT_EQ(sprite.SharedMaterial(), own) << "off: nothing changes";

    outline.SetOutLineActive(true);
    // Switching on starts from EditModeNormal; the Trouble colour and the highlight asked for
    // while it was off leave no trace.
    EXPECT_EQ(sprite.SharedMaterial(), Outline(OutlineState::EditModeNormal));
    outline.HighLightOutline(true, false);
    EXPECT_EQ(sprite.SharedMaterial(), Outline(OutlineState::EditModeSelected));
    outline.SetColor(OutlineState::Trouble);
    EXPECT_EQ(sprite.SharedMaterial(), Outline(OutlineState::Trouble));
    // Taking the highlight away also ends the Trouble colour set just before, and the outline
    // falls back to EditModeNormal.
    outline.HighLightOutline(false, true);
    EXPECT_EQ(sprite.SharedMaterial(), Outline(OutlineState::EditModeNormal));

    outline.SetOutLineActive(false);
    EXPECT_EQ(sprite.SharedMaterial(), own);
}

TEST_F(OutlineRendererTest, ASpriteWithThePlainDefaultGetsItBackWhenTheOutlineGoes) {
    engine::Entity& entity = engine::Entity::Create("Soil");
    auto& sprite = entity.AddComponent<engine::SpriteRenderer>();
    auto& outline = entity.AddComponent<OutlineRenderer>();
    // A null shared material stands for the plain default, so null itself is the value that has to
    // be put back.
    ASSERT_EQ(sprite.SharedMaterial(), nullptr);

    // The second round would show an outline material that had been remembered as the sprite's own
    // in the first.
    for (int round = 0; round < 2; ++round) {
        outline.SetOutLineActive(true);
        EXPECT_EQ(sprite.SharedMaterial(), Outline(OutlineState::EditModeNormal));
        outline.SetOutLineActive(false);
        EXPECT_EQ(sprite.SharedMaterial(), nullptr) << "round " << round;
    }
}

TEST_F(OutlineRendererTest, APiecesVectorPictureIsOutlinedAsASpriteIs) {
    engine::Entity& entity = engine::Entity::Create("Chair");
    // There is no SpriteRenderer on this entity, so the outline has to work on the vector picture
    // alone.
    auto& picture = entity.AddComponent<engine::VectorSpriteRenderer>();
    auto& outline = entity.AddComponent<OutlineRenderer>();

    outline.SetOutLineActive(true);
    outline.SetColor(OutlineState::Trouble);
    EXPECT_EQ(picture.SharedMaterial(), Outline(OutlineState::Trouble));
    outline.SetOutLineActive(false);
    EXPECT_EQ(picture.SharedMaterial(), nullptr);
}

TEST_F(OutlineRendererTest, TheTableNamesItsColoursAndWidthsAndRefusesAMissingState) {
    const OutlineLut& lut = OutlineLut::Instance();
    EXPECT_EQ(lut.GetOutlineColor(OutlineState::Trouble), lut.TroubleOutlineColor());
    EXPECT_EQ(lut.GetOutlineColor(OutlineState::EditModeNormal), lut.EditModeOutlineColor());
    EXPECT_EQ(Outline(OutlineState::EditModeSelected)->GetInt(OutlineRenderer::InnerOutlinePixelWidth),
              OutlineLut::PixelHighlightWidth);
    // NoOutline has no entry in the table, and both lookups throw for it instead of returning a
    // null or default value.
    EXPECT_THROW(lut.GetOutlineMaterial(OutlineState::NoOutline), std::out_of_range);
    EXPECT_THROW(lut.GetOutlineColor(OutlineState::NoOutline), std::out_of_range);

    // The first width is read back from the EditModeNormal material, the second from
    // PixelHighlightWidth.
    OutlineLut::Instance().SetPixelWidths(4, 8);
    EXPECT_EQ(Outline(OutlineState::EditModeNormal)->GetInt(OutlineRenderer::InnerOutlinePixelWidth), 4);
    EXPECT_EQ(OutlineLut::PixelHighlightWidth, 8);
    // PixelHighlightWidth is a static member and not part of one table instance, so the test does
    // not leave 4 and 8 behind.
    OutlineLut::Instance().SetPixelWidths(6, 9);
}

} // namespace
} // namespace JX::Shell
