/*
 * Finds command receivers by a physics query over a capsule at the sender's position and rotation,
 * then runs a callback on them. Send and Test both build on Detect and differ only in that
 * callback.
 */
#include "characters/commands/AvatarCommandSender.h"

#include <algorithm>
#include <climits>

#include "characters/rig/AvatarCommandReceiver.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Colliders2D.h"
#include "engine/physics/Physics2D.h"
#include "scene/kernel/GameLogger.h"
#include "scene/rendering/Physics2DContext.h"

namespace QV::Brel::Core::Avatar {

void AvatarCommandSender::Describe(engine::Type<AvatarCommandSender>& type) {
    type.Field("_capsuleSize", &AvatarCommandSender::_capsuleSize).Method("Test", &AvatarCommandSender::Test);
}

void AvatarCommandSender::OnValidate() {
    // A vertical capsule cannot be wider than it is high, so a size of (2, 1) becomes (2, 2).
    if (_capsuleSize.x > _capsuleSize.y) _capsuleSize.y = _capsuleSize.x;
}

bool AvatarCommandSender::Detect(const std::function<void(AvatarCommandReceiver&)>& onDetected) {
    engine::Vector3 position = GetTransform().Position();
    float angle = GetTransform().EulerAngles().z;
    std::vector<engine::Ref<engine::Collider2D>> hits = engine::Physics2D::OverlapCapsuleAll(
        {position.x, position.y}, _capsuleSize, engine::CapsuleDirection2D::Vertical, angle,
        Physics2DContext::EventFilter());
    auto& shared = Physics2DContext::Collider2DArray();
    // Hits beyond the shared buffer's size are dropped.
    size_t count = std::min(hits.size(), shared.size());
    std::copy_n(hits.begin(), count, shared.begin());
    // A command may query again and overwrite the shared buffer: walk a copy.
    std::vector<engine::Ref<AvatarCommandReceiver>> receivers;
    for (size_t i = 0; i < count; ++i)
        if (shared[i])
            if (auto receiver = shared[i]->GetEntity().GetComponent<AvatarCommandReceiver>())
                receivers.push_back(receiver);
    // The receiver is tested again right before its callback, since an earlier callback may have
    // removed it.
    for (const auto& receiver : receivers)
        if (receiver && onDetected) onDetected(*receiver);
    Physics2DContext::ResetCollider2DArray(INT_MAX);
    // This counts colliders, not receivers, so the result can be true although no callback ran.
    return count > 0;
}

void AvatarCommandSender::Send(JX::FromBrel::Utils::ICommand& command,
                               const std::function<bool(AvatarCommandReceiver&)>& predicate) {
    Detect([&](AvatarCommandReceiver& receiver) {
        // The target is checked before the predicate, so a predicate sees only receivers that have
        // one.
        JX::FromBrel::Utils::ICommandExecutor* target = receiver.LiveTarget();
        if (!target) return;
        if (predicate && !predicate(receiver)) return;
        target->ExecuteCommand(command);
    });
}

void AvatarCommandSender::Test() {
    Detect([](AvatarCommandReceiver& receiver) {
        GameLogger::Log(ClassName, "found one " + receiver.GetEntity().Name());
    });
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarCommandSender)
