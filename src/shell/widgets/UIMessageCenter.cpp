/*
 * Builds one bus on first use, a separate object from the one JX::UI::UIMessageCenter returns.
 */
#include "shell/widgets/UIMessageCenter.h"

namespace JX::Shell {

Message::MessageCenter& UIMessageCenter::Instance() {
    static Message::MessageCenter center;
    return center;
}

} // namespace JX::Shell
