/*
 * Checks the catalogue's placement rules as truth tables: which kinds are decorations, which pairs
 * are tested for overlap and which areas accept a piece. One test walks single kinds through the
 * one-argument calls; the other two feed rows of arguments and expected answers to the
 * two-argument ones.
 */
#include <vector>

#include <gtest/gtest.h>

#include "house_designer/catalogue/HouseDesignerConstants.h"

namespace QV::Brel::Kivo::HouseDesigner {
namespace {

using P = FurniturePlacement;
using C = HouseDesignerConstants;

// A new kind is covered by the first test only once it is listed here. All is walked too and must
// not count as a decoration, although it holds the bits of kinds that do.
const std::vector<P> Kinds = {P::None,    P::Wall,   P::Floor,       P::WallDecoration, P::FloorDecoration,
                              P::Ceiling, P::Static, P::Placeholder, P::Curtain,        P::All};

TEST(HouseDesignerConstantsTest, DecorationsAreTheFourSmallKinds) {
    for (P kind : Kinds) {
        bool decoration =
            kind == P::WallDecoration || kind == P::FloorDecoration || kind == P::Ceiling || kind == P::Curtain;
        EXPECT_EQ(C::IsDecoration(kind), decoration) << int(kind);
        EXPECT_EQ(C::HasCustomSort(kind), kind == P::FloorDecoration) << int(kind);
        // Ceiling is the one kind exempt in the one-argument form, yet the two-argument form below
        // still answers true for Ceiling against Floor.
        EXPECT_EQ(C::ShouldCheckOverlapping(kind), kind != P::Ceiling) << int(kind);
    }
}

TEST(HouseDesignerConstantsTest, WhichPiecesMustKeepClearOfWhichColliders) {
    struct Case {
        P placement;
        P other;
        bool check;
    };
    // Floor is checked even against None and All, so an unspecific collider does not switch the
    // check off.
    const std::vector<Case> cases = {
        {P::Wall, P::FloorDecoration, false},
        {P::Wall, P::Floor, true},
        {P::Wall, P::Curtain, false},
        {P::Floor, P::All, true},
        {P::Floor, P::None, true},
        {P::WallDecoration, P::Wall, false},
        {P::WallDecoration, P::WallDecoration, true},
        {P::WallDecoration, P::Static, true},
        {P::Curtain, P::Wall, false},
        {P::Curtain, P::Placeholder, true},
        {P::FloorDecoration, P::FloorDecoration, false},
        {P::FloorDecoration, P::Static, true},
        {P::Ceiling, P::Floor, true},
        {P::Ceiling, P::Ceiling, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(C::ShouldCheckOverlapping(test.placement, test.other), test.check)
            << int(test.placement) << " against " << int(test.other);
}

TEST(HouseDesignerConstantsTest, AnAreaAcceptsPiecesWhoseKindItHoldsWhole) {
    struct Case {
        P area;
        P piece;
        bool accepted;
    };
    // The rows describe a subset test on the kind bits. Wall does not take Wall | Floor, because
    // the Floor bit is left over, while None has no bits to miss and fits even an area of None.
    const std::vector<Case> cases = {
        {P::Wall | P::WallDecoration, P::Wall, true},
        {P::Wall | P::WallDecoration, P::WallDecoration, true},
        {P::Floor, P::Wall, false},
        {P::Wall | P::Floor, P::Ceiling, false},
        {P::All, P::Curtain, true},
        {P::None, P::None, true},
        {P::Floor, P::None, true},
        {P::None, P::Floor, false},
        {P::Wall, P::Wall | P::Floor, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(C::Accepts(test.area, test.piece), test.accepted) << int(test.area) << " takes " << int(test.piece);
}

} // namespace
} // namespace QV::Brel::Kivo::HouseDesigner
