/*
 * Shows one of two graphics to match the toggle on the same entity, and lets callers replace the
 * main picture.
 */
#include "house_designer/ui/ToggleImage.h"

#include "engine/core/Entity.h"
#include "engine/reflect/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace QV::Brel::Kivo::HouseDesigner {

void ToggleImage::Describe(engine::Type<ToggleImage>& type) {
    type.Base<engine::Component>()
        .Field("_main", &ToggleImage::_main)
        .Field("_on", &ToggleImage::_on)
        .Field("_off", &ToggleImage::_off);
}

void ToggleImage::OnMade() {
    engine::Toggle* toggle = GetComponent<engine::Toggle>().Get();
    // With no toggle nothing is subscribed, and the pictures change when a caller uses SetOn.
    if (!toggle) return;
    // The event reports later changes, so the present state has to be applied by hand once.
    SetOn(toggle->IsOn());
    toggle->OnValueChanged.Add(this, &ToggleImage::SetOn);
}

void ToggleImage::SetOn(bool on) {
    if (engine::Graphic* graphic = _on.Get()) graphic->SetEnabled(on);
    if (engine::Graphic* graphic = _off.Get()) graphic->SetEnabled(!on);
}

void ToggleImage::SetMainImage(const std::string& sprite) {
    if (engine::Image* image = _main.Get()) image->SetSprite(sprite);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::ToggleImage)
