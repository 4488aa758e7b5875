/*
 * Draws a picture as one quad, as up to nine slices, or as a partial fill, and reports the
 * picture's size to the layout. Populate picks the path by image type, and each path starts from
 * RectItem, so colour, tint, group alpha and clip carry into every piece. Slices and fills are
 * worked out as fractions of the rectangle, from 0 to 1, and Piece turns those into world corners.
 * The measured size is cached in mutable fields, since the layout asks through a const method.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("imageType", &Image::_type)
        .Field("border", &Image::_border)
        .Field("fillCenter", &Image::_fillCenter)
        .Field("fillMethod", &Image::_fillMethod)
        .Field("fillOrigin", &Image::_fillOrigin)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("fillClockwise", &Image::_fillClockwise)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetFillAmount(float amount) {
    _fillAmount = Mathf::Clamp01(amount);
}

std::optional<Vector2> UiSprites::Size(const std::string& path) {
    // The area's width and height may carry a sign, which a size must not, hence the absolute
    // values below.
    std::optional<engine::Sprite> sprite = Find(path, 0.0f);
    if (!sprite) return std::nullopt;
    return Vector2(std::fabs(sprite->Area.width), std::fabs(sprite->Area.height));
}

bool Image::LayoutInputChanged() {
    // The leading 0 or 1 makes switching the image on or off alter the numbers, even if its size
    // stays the same.
    if (!IsActiveAndEnabled()) return NumbersChanged({0.0f});
    return NumbersChanged({1.0f, PreferredSize(0), PreferredSize(1)});
}

float Image::PreferredSize(int axis) const {
    // The layout asks every frame; a picture's measures stay those of its path while the source stays.
    if (!_measured || _measuredPath != _sprite || _measuredGeneration != UiSprites::Generation) {
        _measuredSize = UiSprites::Size(_sprite);
        _measuredPath = _sprite;
        _measuredGeneration = UiSprites::Generation;
        _measured = true;
    }
    return _measuredSize ? (*_measuredSize)[axis] : -1.0f;
}

void Image::Populate(std::vector<UiDrawItem>& items, const UiDrawState& state) const {
    switch (_type) {
    case ImageType::Simple: break;
    case ImageType::Sliced: return PopulateSliced(items, state);
    case ImageType::Filled: return PopulateFilled(items, state);
    }
    UiDrawItem item = RectItem(state);
    item.sprite = _sprite;
    items.push_back(std::move(item));
}

namespace {
// A piece of the rectangle given by fractions of it (and of the picture): local corners through the world matrix.
struct Piece {
    // Held by reference, so the matrix must live as long as the piece. The braced initialisers
    // below extend the life of a temporary matrix to that of the piece; a constructor taking a
    // reference would not.
    const Matrix4x4& world;
    engine::Rect rect;
    UiDrawItem pattern;

    Vector3 At(Vector2 fraction) const {
        return world.MultiplyPoint3x4(
            Vector3(rect.x + rect.width * fraction.x, rect.y + rect.height * fraction.y, 0.0f));
    }
    // Corners run bottom left, top left, top right, bottom right, the same order as the picture
    // coordinates in RectItem.
    UiDrawItem Quad(Vector2 positionMin, Vector2 positionMax, Vector2 uvMin, Vector2 uvMax) const {
        UiDrawItem item = pattern;
        item.corners = {
            UiVertex{At(positionMin), uvMin}, UiVertex{At({positionMin.x, positionMax.y}), {uvMin.x, uvMax.y}},
            UiVertex{At(positionMax), uvMax}, UiVertex{At({positionMax.x, positionMin.y}), {uvMax.x, uvMin.y}}};
        return item;
    }
    // A triangle as a quad whose last corner repeats the third; fractions serve as picture coordinates too.
    UiDrawItem Triangle(Vector2 a, Vector2 b, Vector2 c) const {
        UiDrawItem item = pattern;
        item.corners = {UiVertex{At(a), a}, UiVertex{At(b), b}, UiVertex{At(c), c}, UiVertex{At(c), c}};
        return item;
    }
};
} // namespace

void Image::PopulateSliced(std::vector<UiDrawItem>& items, const UiDrawState& state) const {
    std::optional<engine::Sprite> measures = UiSprites::Find(_sprite, 0.0f);
    std::optional<Vector2> spriteSize;
    if (measures) spriteSize = Vector2(std::fabs(measures->Area.width), std::fabs(measures->Area.height));
    RectTransform& rect = Rect();
    engine::Rect r = rect.GetRect();
    UiDrawItem pattern = RectItem(state);
    pattern.sprite = _sprite;
    // Without a usable size the borders can't be turned into picture fractions, so the whole
    // picture is stretched instead. Past this point measures holds a value, which the border
    // fallback relies on.
    if (!spriteSize || spriteSize->x <= 0.0f || spriteSize->y <= 0.0f) {
        items.push_back(std::move(pattern));
        return;
    }
    // Borders shrink together when the rectangle is smaller than they are.
    // The image's own border, else the one the picture was authored with.
    Vector4 border = _border == Vector4() ? measures->Border : _border;
    float left = border.x, bottom = border.y, right = border.z, top = border.w;
    // Borders of 20 and 20 in a width of 20 give 20 / 40 = 0.5, so each side takes 10 units. Each
    // axis shrinks on its own.
    float fitX = left + right > r.width && left + right > 0.0f ? r.width / (left + right) : 1.0f;
    float fitY = bottom + top > r.height && bottom + top > 0.0f ? r.height / (bottom + top) : 1.0f;
    auto fraction = [](float length, float whole) { return whole > 0.0f ? length / whole : 0.0f; };
    const float xs[4] = {0.0f, fraction(left * fitX, r.width), 1.0f - fraction(right * fitX, r.width), 1.0f};
    const float ys[4] = {0.0f, fraction(bottom * fitY, r.height), 1.0f - fraction(top * fitY, r.height), 1.0f};
    // Picture fractions use the unshrunk borders, so a squeezed corner still shows its whole
    // corner art, only smaller.
    const float us[4] = {0.0f, left / spriteSize->x, 1.0f - right / spriteSize->x, 1.0f};
    const float vs[4] = {0.0f, bottom / spriteSize->y, 1.0f - top / spriteSize->y, 1.0f};
    Piece piece{rect.LocalToWorld(), r, pattern};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !_fillCenter) continue;
            // Skips slices with no area, such as the side of a zero border or the middle column
            // once shrunken borders meet.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            items.push_back(piece.Quad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}));
        }
}

void Image::PopulateFilled(std::vector<UiDrawItem>& items, const UiDrawState& state) const {
    if (_fillAmount <= 0.0f) return;
    RectTransform& rect = Rect();
    UiDrawItem pattern = RectItem(state);
    pattern.sprite = _sprite;
    Piece piece{rect.LocalToWorld(), rect.GetRect(), pattern};
    float amount = _fillAmount;
    if (_fillMethod == FillMethod::Horizontal) {
        bool fromRight = _fillOrigin == FillOrigin::Right;
        // The same fractions serve as position and picture coordinates, so the fill uncovers the
        // picture rather than squashing it: 0.3 from the right shows 0.7 to 1. An origin other
        // than Right fills from the left.
        Vector2 min(fromRight ? 1.0f - amount : 0.0f, 0.0f), max(fromRight ? 1.0f : amount, 1.0f);
        items.push_back(piece.Quad(min, max, min, max));
        return;
    }
    if (_fillMethod == FillMethod::Vertical) {
        bool fromTop = _fillOrigin == FillOrigin::Top;
        // An origin other than Top fills from the bottom, and that includes the default, Left.
        Vector2 min(0.0f, fromTop ? 1.0f - amount : 0.0f), max(1.0f, fromTop ? 1.0f : amount);
        items.push_back(piece.Quad(min, max, min, max));
        return;
    }
    // Radial: a fan of triangles from the centre to the edge, broken at the corners so the edges stay straight.
    float start = 0.0f;
    // Angles are in degrees, counterclockwise from the right, so a clockwise sweep is negative.
    switch (_fillOrigin) {
    case FillOrigin::Bottom: start = -90.0f; break;
    case FillOrigin::Right: start = 0.0f; break;
    case FillOrigin::Top: start = 90.0f; break;
    case FillOrigin::Left: start = 180.0f; break;
    }
    float sweep = 360.0f * amount * (_fillClockwise ? -1.0f : 1.0f);
    auto edgePoint = [](float degrees) {
        float radians = degrees * Mathf::Deg2Rad;
        Vector2 direction(std::cos(radians), std::sin(radians));
        // Dividing by the larger component pushes the point from the unit circle out to the
        // square: 45 degrees gives (1, 1), the top right corner.
        float scale = 1.0f / std::max(std::fabs(direction.x), std::fabs(direction.y));
        return Vector2(0.5f + 0.5f * direction.x * scale, 0.5f + 0.5f * direction.y * scale);
    };
    std::vector<float> angles{start};
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Corners strictly inside the swept interval, whichever way it turns.
        for (int turn = -2; turn <= 2; ++turn) {
            float a = corner + 360.0f * static_cast<float>(turn);
            // The share of the sweep done when it reaches this corner. Dividing by the signed
            // sweep makes it grow from 0 to 1 in either direction.
            float t = (a - start) / sweep;
            if (t > 0.0f && t < 1.0f) angles.push_back(a);
        }
    }
    // Sorted by progress, not by angle, so clockwise fans stay in order. Half a turn clockwise
    // from the top gives 90, 45, -45 and, once the end is added, -90: three triangles.
    std::sort(angles.begin(), angles.end(),
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    angles.push_back(start + sweep);
    Vector2 centre(0.5f, 0.5f);
    for (size_t i = 0; i + 1 < angles.size(); ++i)
        items.push_back(piece.Triangle(centre, edgePoint(angles[i]), edgePoint(angles[i + 1])));
}

} // namespace engine

ENGINE_REGISTER(engine::Image)
