#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace QV::Brel::Core {

/// The outline a piece shows in the house designer.
enum class OutlineState { NoOutline = 0, EditModeNormal = 1, EditModeSelected = 2, Trouble = 3 };

constexpr auto Describe(OutlineState) {
    using engine::EnumName;
    return std::array{EnumName<OutlineState>{OutlineState::NoOutline, "NoOutline"},
                      EnumName<OutlineState>{OutlineState::EditModeNormal, "EditModeNormal"},
                      EnumName<OutlineState>{OutlineState::EditModeSelected, "EditModeSelected"},
                      EnumName<OutlineState>{OutlineState::Trouble, "Trouble"}};
}

/// The house designer's look of a piece, as far as an item asks it: its outline.
class IFurnitureVisual {
public:
    virtual ~IFurnitureVisual() = default;
    virtual void SetOutline(OutlineState state) = 0;
};

/// The house designer's mirroring of a piece, as far as an item saves and restores it.
class IFurnitureFlipController {
public:
    virtual ~IFurnitureFlipController() = default;
    virtual bool HasFlipped() const = 0;
    virtual void ApplyFlip(bool flipped) = 0;
};

} // namespace QV::Brel::Core
