#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "framework/helpers/TweenCache.h"
#include "shell/focus/OutlineLut.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

namespace JX::Shell {

/// Switches the renderer of its entity (a sprite or a vector picture) between its own material and the outline
/// materials of the outline table.
class OutlineRenderer : public engine::Component {
public:
    static void Describe(engine::Type<OutlineRenderer>& type);

    static constexpr std::string_view InnerOutlineColor = "_OutlineColor";
    static constexpr std::string_view InnerOutlinePixelWidth = "_OutlinePixelWidth";

    void SetOutLineActive(bool on);
    // Only while the outline is on.
    void SetColor(OutlineState state);
    // Only while the outline is on; `snap` changes nothing, as the swap is immediate.
    void HighLightOutline(bool on, bool snap);

    bool OutlineEnabled() const { return _outlineEnabled; }

protected:
    void OnMade() override;
    void OnDestroy() override;

private:
    void CacheSprite();

    std::shared_ptr<engine::Material> _defaultMaterial;
    bool _defaultCached = false;
    engine::Ref<engine::Renderer> _sprite;
    bool _outlineEnabled = false;
    Common::TweenCache _tweenCache;
};

} // namespace JX::Shell
