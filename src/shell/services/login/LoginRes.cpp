/*
 * Looks up a result's name, giving "?" when there is none.
 */
#include "shell/services/login/LoginRes.h"

namespace JX::Shell {

const char* LoginResName(LoginRes result) {
    const char* name = engine::EnumToName(result);
    return name ? name : "?";
}

} // namespace JX::Shell
