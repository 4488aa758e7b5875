#pragma once

#include <string>
#include <utility>

#include "engine/vector/VectorSprite.h"
#include "framework/kernel/AssetDataObject.h"

namespace QV::Brel::Core::Avatar {

/// A look graphic: a vector picture named by its resource path. An empty path is no graphic, and the part it draws
/// stays empty.
class SVGDataObject : public QVFramework::Common::AssetDataObject::AssetDataObject<engine::VectorSprite> {
public:
    SVGDataObject() = default;
    explicit SVGDataObject(std::string resourcePath) : _resourcePath(std::move(resourcePath)) {}

    std::string ResourcePath() const override { return _resourcePath; }
    void SetResourcePath(std::string path) override { _resourcePath = std::move(path); }
    bool IsNone() const { return _resourcePath.empty(); }

    friend bool operator==(const SVGDataObject& a, const SVGDataObject& b) {
        return a._resourcePath == b._resourcePath;
    }

private:
    std::string _resourcePath;
};

} // namespace QV::Brel::Core::Avatar

namespace engine {

// Content writes a graphic as its picture's path, or null for none; a path that names no picture fails the load.
template <>
struct Codec<QV::Brel::Core::Avatar::SVGDataObject> {
    static void Write(Writer& w, const QV::Brel::Core::Avatar::SVGDataObject& v);
    static void Read(Reader& r, QV::Brel::Core::Avatar::SVGDataObject& v);
};

} // namespace engine
