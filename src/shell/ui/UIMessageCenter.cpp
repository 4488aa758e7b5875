/*
 * Builds one message bus on the first call and hands the same object to later callers.
 */
#include "shell/ui/UIMessageCenter.h"

namespace JX::UI {

JX::Message::MessageCenter& UIMessageCenter::Instance() {
    static JX::Message::MessageCenter center;
    return center;
}

} // namespace JX::UI
