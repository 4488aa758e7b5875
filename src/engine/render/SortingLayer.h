/*
 * Defines the draw layers and converts them to and from text, using the enumerator's value as the
 * index into one table of names.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// The sorting layers, back to front; a draw's layer outranks its order.
enum class SortingLayer : uint8_t {
    Background,
    Default,
    Range_00,
    Range_01,
    Range_02,
    Range_03,
    Range_04,
    Dock,
    FrontPlan,
    UI,
};

// Entries must follow the enumerators' order: Dock has value 7 and so must its name.
inline constexpr std::array<std::string_view, 10> SortingLayerNames = {
    "Background", "Default", "Range_00", "Range_01", "Range_02", "Range_03", "Range_04", "Dock", "FrontPlan", "UI"};

inline constexpr std::string_view NameOf(SortingLayer layer) {
    return SortingLayerNames[static_cast<size_t>(layer)];
}

// The match is exact, including case; an unknown name gives nullopt.
inline constexpr std::optional<SortingLayer> SortingLayerNamed(std::string_view name) {
    for (size_t i = 0; i < SortingLayerNames.size(); ++i)
        if (SortingLayerNames[i] == name) return static_cast<SortingLayer>(i);
    return std::nullopt;
}

} // namespace engine
