/*
 * Hands the line's points to the draw list as a polyline, and registers the type with reflection.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Type.h"

namespace engine {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("_positions", &LineRenderer::_positions)
        .Field("_useWorldSpace", &LineRenderer::_useWorldSpace);
}

void LineRenderer::Collect(DrawList& list, uint32_t group) const {
    // Tinting a copy keeps the renderer's colour from being multiplied into the stored style again
    // at each collection.
    LineStyle style = _style;
    style.StartColor = style.StartColor * GetColor();
    style.EndColor = style.EndColor * GetColor();
    list.AddPolyline(_useWorldSpace ? Matrix4x4::Identity() : GetTransform().LocalToWorld(), _positions, style,
                     State(nullptr, group));
}

} // namespace engine

ENGINE_REGISTER(engine::LineRenderer)
