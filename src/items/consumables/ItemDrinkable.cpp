/*
 * Keeps a drink's liquid, colour, special effect and pouring tilt in step. Fill and Consume are
 * the two moves between full and empty, and loading and start-up go through them too, so the
 * liquid picture, isEmpty and _effectType change together. Tilting takes two calls: Rotate moves
 * the angles towards the pour and raises _isRotating, then OnUpdate writes the angles to the
 * transforms, starts or stops the pouring effect and lowers the flag. An update with no Rotate
 * before it lets the drink swing back.
 */
#include "items/consumables/ItemDrinkable.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "items/consumables/DrinkableSaveData.h"
#include "items/effects/ItemEffectSounds.h"

namespace QV::Brel::Core {

namespace {
constexpr engine::Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
} // namespace

void ItemDrinkable::Describe(engine::Type<ItemDrinkable>& type) {
    type.Base<ItemDraggable>()
        .Field("isConsumable", &ItemDrinkable::isConsumable)
        .Field("liquidSVG", &ItemDrinkable::liquidSVG)
        .Field("defaultDrinkEffect", &ItemDrinkable::defaultDrinkEffect)
        .Field("pourLiquidEffect", &ItemDrinkable::pourLiquidEffect)
        .Field("rotateTransformLid", &ItemDrinkable::rotateTransformLid)
        .Field("rotateTransform", &ItemDrinkable::rotateTransform)
        .Field("lidRotateEularAngle", &ItemDrinkable::lidRotateEularAngle)
        .Field("rotateEularAngle", &ItemDrinkable::rotateEularAngle)
        .Field("liquidColor", &ItemDrinkable::liquidColor)
        .Field("isEmpty", &ItemDrinkable::isEmpty);
}

bool ItemDrinkable::IsPouring() const {
    return pourLiquidEffect && pourLiquidEffect->IsPlaying();
}

void ItemDrinkable::Initialize() {
    ItemDraggable::Initialize();
    if (!isEmpty) {
        // Fill refuses a drink that is not empty, so the flag is turned over first; otherwise the
        // starting liquid would never be coloured or shown.
        isEmpty = true;
        Fill(liquidColor, false);
        _effectType = defaultDrinkEffect;
    } else if (isConsumable && liquidSVG) {
        liquidSVG->SetEnabled(false);
        liquidSVG->SetColor(Clear);
    }
}

void ItemDrinkable::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    // Showing the item again shows every renderer, the liquid of an empty drink too.
    if (state == ObjectState::Active && liquidSVG) liquidSVG->SetEnabled(!isEmpty);
}

std::shared_ptr<SaveData> ItemDrinkable::GetSaveData() {
    std::shared_ptr<SaveData> inherited = ItemDraggable::GetSaveData();
    auto* itemData = dynamic_cast<ItemSaveData*>(inherited.get());
    // The item's record is copied into a drink record, which keeps the fields the base class
    // filled in. With a record of another type, a blank drink record is started instead.
    auto data = itemData ? std::make_shared<DrinkableSaveData>(*itemData) : std::make_shared<DrinkableSaveData>();
    data->IsEmpty = isEmpty;
    data->LiquidColor = liquidColor;
    data->DrinkEffectType = _effectType;
    return data;
}

void ItemDrinkable::ApplySaveData(const SaveData& data) {
    const auto* drink = dynamic_cast<const DrinkableSaveData*>(&data);
    // The type is checked before the base class applies anything, so a wrong record leaves the
    // item as it was.
    if (!drink)
        throw engine::InvalidCastError(
            fmt::format("{}: {} was saved without its liquid", ClassName, GetEntity().Name()));
    ItemDraggable::ApplySaveData(data);
    if (drink->IsEmpty) {
        Consume();
    } else {
        // Marks the drink empty so that Fill takes the saved colour even when the item is full at
        // the moment.
        isEmpty = true;
        Fill(drink->LiquidColor, false);
        // Fill leaves _effectType alone, so the saved effect is set separately.
        _effectType = drink->DrinkEffectType;
    }
}

bool ItemDrinkable::Fill(engine::Color color, bool playSound) {
    if (!isEmpty) return false;
    liquidColor = color;
    if (liquidSVG) {
        liquidSVG->SetColor(color);
        // A wrapped drink still takes the colour and counts as full, but its liquid stays hidden.
        if (!IsWrapped()) liquidSVG->SetEnabled(true);
    }
    isEmpty = false;
    if (playSound) ItemEffectSounds::PlayFillDrinkable(GetTransform());
    return true;
}

bool ItemDrinkable::Consume() {
    if (!isConsumable || isEmpty) return false;
    if (liquidSVG) {
        liquidSVG->SetColor(Clear);
        liquidSVG->SetEnabled(false);
    }
    isEmpty = true;
    // A special effect belongs to one filling; once drunk, the item falls back to its default.
    _effectType = defaultDrinkEffect;
    return true;
}

void ItemDrinkable::Rotate() {
    _isRotating = true;
    // At 360 degrees a second and a frame of 0.02 seconds the step is 7.2 degrees, so a 90 degree
    // tilt takes about a quarter of a second. The way back runs at half that speed.
    float step = TiltSpeed * engine::Time::DeltaTime();
    if (rotateTransform) _targetEularAngle = engine::Vector3::MoveTowards(_targetEularAngle, rotateEularAngle, step);
    if (rotateTransformLid)
        _targetEularAngleLid = engine::Vector3::MoveTowards(_targetEularAngleLid, lidRotateEularAngle, step);
}

void ItemDrinkable::OnUpdate() {
    float back = UntiltSpeed * engine::Time::DeltaTime();
    if (rotateTransform) {
        if (!_isRotating) _targetEularAngle = engine::Vector3::MoveTowards(_targetEularAngle, {}, back);
        rotateTransform->SetLocalEulerAngles(_targetEularAngle);
    }
    if (rotateTransformLid) {
        if (!_isRotating) _targetEularAngleLid = engine::Vector3::MoveTowards(_targetEularAngleLid, {}, back);
        rotateTransformLid->SetLocalEulerAngles(_targetEularAngleLid);
    }
    if (pourLiquidEffect) {
        // The squared distance is compared, so the limit means within 0.00001 degrees of the full
        // tilt. MoveTowards ends on its target, which lets the test succeed.
        bool fullTilt = (_targetEularAngle - rotateEularAngle).SqrMagnitude() < 1e-10f;
        if (fullTilt && !pourLiquidEffect->IsPlaying())
            pourLiquidEffect->Play(liquidColor, 0.0f);
        else if (!fullTilt && pourLiquidEffect->IsPlaying())
            pourLiquidEffect->Stop();
    }
    // Lowered on each update, so the tilt holds only as long as Rotate keeps being called.
    _isRotating = false;
}

void ItemDrinkable::HandleDestroyed() {
    _tweenCache.KillAll(false);
    ItemDraggable::HandleDestroyed();
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemDrinkable)
