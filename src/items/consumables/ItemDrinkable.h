#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "framework/helpers/TweenCache.h"
#include "items/consumables/DrinkSpecialEffectType.h"
#include "items/draggable/ItemDraggable.h"
#include "items/effects/EffectController.h"

namespace QV::Brel::Core {

/// A drink: an item holding a liquid of one colour that a character drinks empty and a fill area fills again.
/// Held over a fill area it tilts, and pours once it is tilted all the way.
class ItemDrinkable : public ItemDraggable {
public:
    static void Describe(engine::Type<ItemDrinkable>& type);

    static constexpr std::string_view ClassName = "ItemDrinkable";
    // Degrees a second: into the pour, and back.
    static constexpr float TiltSpeed = 360.0f;
    static constexpr float UntiltSpeed = 180.0f;

    engine::Color LiquidColor() const { return liquidColor; }
    bool IsConsumable() const { return isConsumable; }
    bool IsEmpty() const { return isEmpty; }
    DrinkSpecialEffectType EffectType() const { return _effectType; }
    bool IsPouring() const;

    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren) override;
    std::shared_ptr<SaveData> GetSaveData() override;
    // Throws InvalidCastError for a record that is not a drink's.
    void ApplySaveData(const SaveData& data) override;

    // False, changing nothing, when it is not empty.
    bool Fill(engine::Color color, bool playSound);
    // False when it cannot be drunk or is empty already.
    bool Consume();
    // Whether fill areas pour into it.
    virtual bool CanFillOther() const { return isConsumable; }
    // One step of the pouring tilt; a fill area calls it on every drag update while the drink hovers there.
    virtual void Rotate();

    bool isConsumable = true;
    engine::Ref<engine::VectorSpriteRenderer> liquidSVG;
    DrinkSpecialEffectType defaultDrinkEffect = DrinkSpecialEffectType::None;
    engine::Ref<EffectController> pourLiquidEffect;
    engine::Ref<engine::Transform> rotateTransformLid;
    engine::Ref<engine::Transform> rotateTransform;
    engine::Vector3 lidRotateEularAngle;
    engine::Vector3 rotateEularAngle;
    engine::Color liquidColor{0.43f, 0.76f, 0.89f, 1.0f};
    // Content marks a full drink false.
    bool isEmpty = true;

protected:
    void OnUpdate() override;
    void HandleDestroyed() override;

private:
    DrinkSpecialEffectType _effectType = DrinkSpecialEffectType::None;
    JX::Common::TweenCache _tweenCache;
    engine::Vector3 _targetEularAngle;
    engine::Vector3 _targetEularAngleLid;
    bool _isRotating = false;
};

} // namespace QV::Brel::Core
