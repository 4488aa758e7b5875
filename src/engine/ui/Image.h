#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
constexpr auto Describe(ImageType) {
    return std::array{EnumName<ImageType>{ImageType::Simple, "Simple"},
                      EnumName<ImageType>{ImageType::Sliced, "Sliced"},
                      EnumName<ImageType>{ImageType::Filled, "Filled"}};
}
enum class FillMethod { Horizontal, Vertical, Radial };
constexpr auto Describe(FillMethod) {
    return std::array{EnumName<FillMethod>{FillMethod::Horizontal, "Horizontal"},
                      EnumName<FillMethod>{FillMethod::Vertical, "Vertical"},
                      EnumName<FillMethod>{FillMethod::Radial, "Radial"}};
}
// Where a fill starts: left or right for horizontal, bottom or top for vertical, any side for radial.
enum class FillOrigin { Bottom, Right, Top, Left };
constexpr auto Describe(FillOrigin) {
    return std::array{EnumName<FillOrigin>{FillOrigin::Bottom, "Bottom"},
                      EnumName<FillOrigin>{FillOrigin::Right, "Right"}, EnumName<FillOrigin>{FillOrigin::Top, "Top"},
                      EnumName<FillOrigin>{FillOrigin::Left, "Left"}};
}

/// A picture stretched over its rectangle, sliced into nine so that its corners keep their size, or filled part way
/// (a bar or a clock face).
class Image : public Graphic, public ILayoutSource, public ILayoutInput {
public:
    static void Describe(Type<Image>& type);

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    void SetImageType(ImageType type) { _type = type; }
    // Left, bottom, right, top, in the sprite's pixels, which are canvas units.
    Vector4 Border() const { return _border; }
    void SetBorder(Vector4 border) { _border = border; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    void Populate(std::vector<UiDrawItem>& items, const UiDrawState& state) const override;
    // The sprite's own size, when the renderer knows it.
    float PreferredSize(int axis) const override;

private:
    bool LayoutInputChanged() override;
    void PopulateSliced(std::vector<UiDrawItem>& items, const UiDrawState& state) const;
    void PopulateFilled(std::vector<UiDrawItem>& items, const UiDrawState& state) const;

    std::string _sprite;
    ImageType _type = ImageType::Simple;
    Vector4 _border;
    bool _fillCenter = true;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Left;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    // The measures of the picture last asked for, and under which source.
    mutable bool _measured = false;
    mutable std::string _measuredPath;
    mutable uint64_t _measuredGeneration = 0;
    mutable std::optional<Vector2> _measuredSize;
};

} // namespace engine
