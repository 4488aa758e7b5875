/*
 * Holds the one shared message centre, built on first use.
 */
#include "scene/app/CoreMessageCenter.h"

namespace QV::Brel::Core {

JX::Message::MessageCenter& CoreMessageCenter::Instance() {
    static JX::Message::MessageCenter center;
    return center;
}

} // namespace QV::Brel::Core
