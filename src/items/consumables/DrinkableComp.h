#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "items/consumables/IDrinkable.h"
#include "scene/kernel/IInitializeable.h"

namespace QV::Brel::Core {

class KeyValueSaveDataExtContainer;

/// A container on an item that can be filled with one liquid (a cup under a tap) and drunk empty. Its state is kept
/// in the item's key/value save record.
class DrinkableComp : public engine::Component, public IInitializeable, public IDrinkable {
public:
    static void Describe(engine::Type<DrinkableComp>& type);

    static constexpr std::string_view ClassName = "DrinkableComp";
    static constexpr const char* IsFilledKey = "IsFilled";
    static constexpr const char* LiquidColorKey = "_liquidColor";

    void Initialize() override;
    // False, and no sound, when it already holds liquid.
    bool TryToFill(bool playSound);
    bool TryToFill(engine::Color color, bool playSound);
    bool TryConsume() override;
    bool IsFilled() const override { return _isFilled; }
    engine::Color LiquidColor() const { return _liquidColor; }
    engine::Color DefaultLiquidColor() const { return _defaultLiquidColor; }

    engine::Ref<engine::VectorSpriteRenderer> _liquidRender;
    engine::Ref<engine::VectorSpriteRenderer> _liquidTopRender;
    engine::Color _defaultLiquidColor{0.43f, 0.76f, 0.89f, 1.0f};
    // How far the top's colour goes from the liquid's towards white, 0 to 1.
    float _topColorLerp = 0.8f;

private:
    // Ready before a load applies its keys, also when no initialisation tree lists it; a second Initialize is harmless.
    void OnMade() override { Initialize(); }
    void ShowColor(engine::Color color);
    void WillSave(KeyValueSaveDataExtContainer& container);
    void OnLoaded(KeyValueSaveDataExtContainer& container);

    bool _isFilled = false;
    engine::Color _liquidColor{0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace QV::Brel::Core
