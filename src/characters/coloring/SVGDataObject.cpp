/*
 * Stores a look graphic as its resource path, or as null when the path is empty, and checks on
 * reading that the picture exists.
 */
#include "characters/coloring/SVGDataObject.h"

#include <typeindex>

#include <fmt/format.h>

namespace engine {

void Codec<QV::Brel::Core::Avatar::SVGDataObject>::Write(Writer& w, const QV::Brel::Core::Avatar::SVGDataObject& v) {
    if (v.IsNone())
        w.Null();
    else
        w.String(v.ResourcePath());
}

void Codec<QV::Brel::Core::Avatar::SVGDataObject>::Read(Reader& r, QV::Brel::Core::Avatar::SVGDataObject& v) {
    if (r.Kind() == ArchiveKind::Null) {
        r.ReadNull();
        v.SetResourcePath({});
        return;
    }
    std::string path = r.ReadString();
    // An empty string skips the check and reads as no graphic, just like null.
    if (!path.empty() && !Resources::Exists(std::type_index(typeid(VectorSprite)), path))
        r.Fail(fmt::format("no picture \"{}\"", path));
    v.SetResourcePath(std::move(path));
}

} // namespace engine
