#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace QV::Brel::Core {

/// The access class of an object's content, carried unchanged with its row. Rows may hold values that this build
/// names no member for; they are kept as they are.
enum class ContentAccessType : int { Free = 0 };

constexpr auto Describe(ContentAccessType) {
    return std::array{engine::EnumName<ContentAccessType>{ContentAccessType::Free, "Free"}};
}

} // namespace QV::Brel::Core
