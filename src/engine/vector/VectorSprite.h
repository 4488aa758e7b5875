#pragma once

#include <span>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/vector/VectorImage.h"

namespace engine {

/// A vector picture as content names it: "art/farm/carrot" is content's art/farm/carrot.svg. Components hold it
/// as an Asset<VectorSprite> field; a broken file is a ContentError that names the file and the place in it.
class VectorSprite : public Resource {
public:
    static void Describe(Type<VectorSprite>& type);

    explicit VectorSprite(VectorImage image) : _image(std::move(image)) {}
    // Reads the picture at a resource path through the content index.
    static std::shared_ptr<VectorSprite> Load(std::string_view resourcePath);

    const VectorImage& Image() const { return _image; }
    Vector2 Size() const { return _image.Size(); }
    Rect Bounds() const { return _image.Bounds(); }

private:
    VectorImage _image;
};

} // namespace engine
