/*
 * Plays a character's effects at points on its body and switches its mud and facial mask overlays.
 * Play records the effect with its body part in a list, and the late update walks that list to
 * move running effects after the body. Play does nothing until the character reference is set, or
 * while the application is not playing.
 */
#include "characters/rig/AvatarFx.h"

#include "characters/rig/Avatar.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "framework/commands/ICommand.h"

namespace QV::Brel::Core::Avatar {

void AvatarFx::Describe(engine::Type<AvatarFx>& type) {
    type.Field("_fxNewAnimalReminder", &AvatarFx::_fxNewAnimalReminder)
        .Field("_fxFoundSecretAnimal", &AvatarFx::_fxFoundSecretAnimal)
        .Field("_fxEquipItem", &AvatarFx::_fxEquipItem)
        .Field("_fxCompleteOutfitSuit", &AvatarFx::_fxCompleteOutfitSuit)
        .Field("_fxSleeping", &AvatarFx::_fxSleeping)
        .Field("_fxMud", &AvatarFx::_fxMud)
        .Field("_mudRenderers", &AvatarFx::_mudRenderers)
        .Field("_facialMask", &AvatarFx::_facialMask)
        .Field("_fxLeftEyeTear", &AvatarFx::_fxLeftEyeTear)
        .Field("_fxRightEyeTear", &AvatarFx::_fxRightEyeTear);
}

void AvatarFx::SetSortedRendererController(engine::Ref<SortedRendererController> controller) {
    for (const auto* effect : {&_fxEquipItem, &_fxCompleteOutfitSuit, &_fxFoundSecretAnimal, &_fxNewAnimalReminder,
                               &_fxSleeping, &_fxLeftEyeTear, &_fxRightEyeTear})
        if (*effect) (*effect)->SetSortingRendererController(controller);
}

void AvatarFx::Play(EffectController& effectController, AvatarBodyPart bodyPart) {
    if (!engine::Application::IsPlaying() || !Avatar) return;
    // The controller is placed before it plays, because the first play makes the effect where the
    // controller stands.
    effectController.GetTransform().SetPosition(Avatar->GetPosition(bodyPart));
    effectController.Play(0.0f);
    // The older entry of the same effect goes first; with two entries, each late update would
    // place it twice.
    std::erase_if(_kept, [&](const Kept& kept) { return kept.Effect.Get() == &effectController; });
    _kept.push_back({engine::Ref<EffectController>(&effectController), bodyPart});
    // An instance made by an earlier play still stands at its old place, so it is moved now and
    // not at the next late update.
    KeepToBodyPart(_kept.back());
}

void AvatarFx::OnLateUpdate() {
    std::erase_if(_kept, [](const Kept& kept) { return !kept.Effect; });
    // A stopped effect keeps its entry and is passed over until it plays again.
    for (const Kept& kept : _kept)
        if (kept.Effect->IsPlaying()) KeepToBodyPart(kept);
}

void AvatarFx::KeepToBodyPart(const Kept& kept) {
    if (!Avatar) return;
    engine::Ref<engine::Entity> instance = kept.Effect->EffectInstance();
    // One made under an attach point follows that point.
    if (!instance || instance->GetTransform().Parent()) return;
    instance->GetTransform().SetPosition(Avatar->GetPosition(kept.BodyPart));
}

void AvatarFx::PlayTearFx(bool play) {
    if (!engine::Application::IsPlaying()) return;
    if (play) {
        if (_fxLeftEyeTear) Play(*_fxLeftEyeTear, AvatarBodyPart::LeftEye);
        if (_fxRightEyeTear) Play(*_fxRightEyeTear, AvatarBodyPart::RightEye);
        return;
    }
    if (_fxLeftEyeTear) _fxLeftEyeTear->Stop();
    if (_fxRightEyeTear) _fxRightEyeTear->Stop();
}

void AvatarFx::ShowFacialMask(bool show) {
    if (_facialMask) _facialMask->GetEntity().SetActive(show);
}

bool AvatarFx::TrySetFacialMaskColor(engine::Color color) {
    if (!_facialMask) return false;
    engine::Color now = _facialMask->GetColor();
    // Squared distance over the four channels: one channel off by 0.000005 gives 2.5e-11 and
    // counts as equal, while one off by 1/255 gives about 1.5e-5 and is set.
    float dr = now.r - color.r, dg = now.g - color.g, db = now.b - color.b, da = now.a - color.a;
    // The engine's colour equality.
    if (dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f) return false;
    _facialMask->SetColor(color);
    return true;
}

void AvatarFx::ShowMudRenderer(bool show) {
    if (show) {
        if (_mudRenderers.empty()) return;
        // With three overlays the call is Range(0, 3) and the valid indexes are 0 to 2, so this
        // relies on the upper bound being left out. An empty slot that gets picked shows nothing.
        const auto& picked = _mudRenderers[engine::Random::Range(0, static_cast<int>(_mudRenderers.size()))];
        if (picked) picked->GetEntity().SetActive(true);
        return;
    }
    for (const auto& renderer : _mudRenderers)
        if (renderer) renderer->GetEntity().SetActive(false);
}

void AvatarFx::ExecuteCommand(JX::FromBrel::Utils::ICommand& command) {
    command.Accept(*this);
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarFx)
