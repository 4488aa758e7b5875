/*
 * Checks when a receiver is made that its entity has a collider for rays to hit.
 */
#include "framework/input/raycast/QVRaycastReceiver.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

namespace QVCommon {

void QVRaycastReceiver::Describe(engine::Type<QVRaycastReceiver>&) {}

void QVRaycastReceiver::OnMade() {
    // Either kind will do, 3D or 2D; with neither, an error is logged and the receiver stays.
    if (!GetComponent<engine::Collider>() && !GetComponent<engine::Collider2D>())
        engine::Log::Error("Raycast receiver: {} needs a collider", GetEntity().Name());
}

} // namespace QVCommon

ENGINE_REGISTER(QVCommon::QVRaycastReceiver)
