#pragma once

#include <vector>

#include "characters/look/AvatarEnums.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "framework/commands/ICommandExecutor.h"
#include "items/effects/EffectController.h"
#include "scene/rendering/SortedRendererController.h"

namespace QV::Brel::Core::Avatar {

class Avatar;

/// A character's particle effects and overlays: sparkles when it gets something new, sleep, mud, a facial mask and
/// tears.
class AvatarFx : public engine::Component, public JX::FromBrel::Utils::ICommandExecutor {
public:
    static void Describe(engine::Type<AvatarFx>& type);

    const engine::Ref<EffectController>& FxNewAnimalReminder() const { return _fxNewAnimalReminder; }
    const engine::Ref<EffectController>& FxFoundSecretAnimal() const { return _fxFoundSecretAnimal; }
    const engine::Ref<EffectController>& FxEquipItem() const { return _fxEquipItem; }
    const engine::Ref<EffectController>& FxCompleteOutfitSuit() const { return _fxCompleteOutfitSuit; }
    const engine::Ref<EffectController>& FxSleeping() const { return _fxSleeping; }
    const engine::Ref<EffectController>& FxMud() const { return _fxMud; }

    // While the game plays: the effect moves to the body part and plays at once, and keeps to it while it plays.
    void Play(EffectController& effectController, AvatarBodyPart bodyPart);
    void PlayTearFx(bool play);
    // Every effect but the mud is drawn in step with the character.
    void SetSortedRendererController(engine::Ref<SortedRendererController> controller);
    void ShowFacialMask(bool show);
    // False, and nothing changes, when the mask already has the colour.
    bool TrySetFacialMaskColor(engine::Color color);
    // Showing turns one overlay, picked at random, on; hiding turns all off.
    void ShowMudRenderer(bool show);

    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override;

    engine::Ref<QV::Brel::Core::Avatar::Avatar> Avatar;

private:
    // An effect is made once, where its controller first stood, and stands on its own; a sleeper is matched to
    // the bed only after the sleep effect starts, and a bed may be moved with its sleeper on it.
    void OnLateUpdate() override;

    struct Kept {
        engine::Ref<EffectController> Effect;
        AvatarBodyPart BodyPart;
    };
    void KeepToBodyPart(const Kept& kept);
    // One entry an effect played, the last body part it was played at.
    std::vector<Kept> _kept;
    engine::Ref<EffectController> _fxNewAnimalReminder;
    engine::Ref<EffectController> _fxFoundSecretAnimal;
    engine::Ref<EffectController> _fxEquipItem;
    engine::Ref<EffectController> _fxCompleteOutfitSuit;
    engine::Ref<EffectController> _fxSleeping;
    engine::Ref<EffectController> _fxMud;
    std::vector<engine::Ref<engine::VectorSpriteRenderer>> _mudRenderers;
    engine::Ref<engine::VectorSpriteRenderer> _facialMask;
    engine::Ref<EffectController> _fxLeftEyeTear;
    engine::Ref<EffectController> _fxRightEyeTear;
};

} // namespace QV::Brel::Core::Avatar
