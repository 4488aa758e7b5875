#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace JX::Shell {

/// How a sign-in ended; the numbers are part of the interface.
enum class LoginRes { Success = 0, Failed = 1, HasSignedIn = 2 };
constexpr auto Describe(LoginRes) {
    using E = engine::EnumName<LoginRes>;
    return std::array{E{LoginRes::Success, "Success"}, E{LoginRes::Failed, "Failed"},
                      E{LoginRes::HasSignedIn, "HasSignedIn"}};
}
const char* LoginResName(LoginRes result);

} // namespace JX::Shell
