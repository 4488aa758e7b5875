#pragma once

#include <array>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/reflect/Type.h"

namespace QV::Brel::Core {
class EffectController;
}

namespace QV::Brel::Kivo::HouseDesigner {

/// The landing effect where a piece settles, chosen by the piece's width.
class PlacingFXPlayer : public engine::Component {
public:
    static void Describe(engine::Type<PlacingFXPlayer>& type);

    enum class Size { Small = 1, Middle = 2, Big = 3 };

    /// The effect of each size.
    struct EffectDictionary {
        static void Describe(engine::Type<EffectDictionary>& type);
        engine::Asset<engine::Template> Small;
        engine::Asset<engine::Template> Middle;
        engine::Asset<engine::Template> Big;
        const engine::Asset<engine::Template>& Of(Size size) const;
    };

    // Up to 5 units wide small, up to 10 middle, wider big; a width that is not a number counts as middle.
    static Size SizeOfWidth(float width);
    void Play(const engine::Bounds& bounds, int sortingLayerValue, int sortingOrder);

private:
    EffectDictionary _effects;
    engine::Ref<Core::EffectController> _effectController;
    int _sortingOrderOffset = 1;
};

constexpr auto Describe(PlacingFXPlayer::Size) {
    using S = PlacingFXPlayer::Size;
    using N = engine::EnumName<S>;
    return std::array{N{S::Small, "Small"}, N{S::Middle, "Middle"}, N{S::Big, "Big"}};
}

} // namespace QV::Brel::Kivo::HouseDesigner
