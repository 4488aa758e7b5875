/*
 * Hands each caller the same function-local static message centre.
 */
#include "farm/scene/FarmMsgCenter.h"

namespace MyGame::Farm {

JX::Message::MessageCenter& FarmMsgCenter::Instance() {
    static JX::Message::MessageCenter instance;
    return instance;
}

} // namespace MyGame::Farm
