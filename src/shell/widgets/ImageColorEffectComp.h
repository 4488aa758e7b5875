#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "framework/helpers/TweenCache.h"

namespace engine {
class Image;
class MaterialAsset;
} // namespace engine

namespace JX::Shell {

/// Shows an image in colour or as a grey sketch by swapping its material, optionally behind a white flash.
class ImageColorEffectComp : public engine::Component {
public:
    static void Describe(engine::Type<ImageColorEffectComp>& type);

    static constexpr float FlashInDuration = 0.2f;
    static constexpr float FlashOutDuration = 1.0f;

    void ChangeColorTo(bool isColorful);
    // The cover flashes white, the material changes under it, and the cover fades away.
    void ChangeColorWithAnim(bool isColorful);

    void Setup(engine::Ref<engine::Image> image, engine::Ref<engine::Image> cover);

protected:
    void OnDestroy() override;

private:
    void ClearCover();
    void SwapMaterial(bool isColorful);

    engine::Asset<engine::MaterialAsset> _colorfulMaterial;
    engine::Asset<engine::MaterialAsset> _sketchMaterial;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Image> _cover;
    Common::TweenCache _tweenCache;
};

} // namespace JX::Shell
