/*
 * Switches an image between two materials, either at once or under a white flash on a cover image.
 * Both routes first kill the running tweens and clear the cover, so a call made in the middle of a
 * flash starts afresh. The animated route queues its steps in one sequence, which the tween cache
 * holds so that the next change or the destruction of the component can stop it.
 */
#include "shell/widgets/ImageColorEffectComp.h"

#include "engine/render/MaterialAsset.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace JX::Shell {

void ImageColorEffectComp::Describe(engine::Type<ImageColorEffectComp>& type) {
    type.Field("_colorfulMaterial", &ImageColorEffectComp::_colorfulMaterial)
        .Field("_sketchMaterial", &ImageColorEffectComp::_sketchMaterial)
        .Field("_image", &ImageColorEffectComp::_image)
        .Field("_cover", &ImageColorEffectComp::_cover);
}

void ImageColorEffectComp::Setup(engine::Ref<engine::Image> image, engine::Ref<engine::Image> cover) {
    _image = std::move(image);
    _cover = std::move(cover);
}

void ImageColorEffectComp::OnDestroy() {
    _tweenCache.KillAll(false);
}

void ImageColorEffectComp::ClearCover() {
    // White with zero alpha: the fades then only have to move the alpha for the flash to appear
    // white.
    if (_cover) _cover->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
}

void ImageColorEffectComp::SwapMaterial(bool isColorful) {
    if (!_image) return;
    const engine::Asset<engine::MaterialAsset>& material = isColorful ? _colorfulMaterial : _sketchMaterial;
    // An unassigned material asset gives the image null instead of being dereferenced.
    _image->SetMaterial(material ? material->Get() : nullptr);
}

void ImageColorEffectComp::ChangeColorTo(bool isColorful) {
    _tweenCache.KillAll(false);
    ClearCover();
    SwapMaterial(isColorful);
}

void ImageColorEffectComp::ChangeColorWithAnim(bool isColorful) {
    _tweenCache.KillAll(false);
    ClearCover();
    engine::Sequence sequence = engine::Tween::NewSequence();
    sequence.SetTarget(*this);
    if (_cover) {
        engine::Image* cover = _cover.Get();
        auto get = [cover] { return cover->GetColor(); };
        auto set = [cover](engine::Color c) { cover->SetColor(c); };
        sequence.Append(engine::Tween::Fade(get, set, 1.0f, FlashInDuration).SetTarget(*cover));
        // Runs after the 0.2 s fade in, when the cover is opaque and hides the change. The cover
        // then takes 1 s to clear, 1.2 s in all.
        sequence.AppendCallback([this, isColorful] { SwapMaterial(isColorful); });
        sequence.Append(
            engine::Tween::Fade(get, set, 0.0f, FlashOutDuration).SetEase(engine::Ease::OutQuad).SetTarget(*cover));
    } else {
        // With no cover to flash, the swap still waits 0.2 s, so the material changes at the same
        // moment as in the other branch.
        sequence.AppendInterval(FlashInDuration);
        sequence.AppendCallback([this, isColorful] { SwapMaterial(isColorful); });
    }
    _tweenCache.Add(sequence);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::ImageColorEffectComp)
