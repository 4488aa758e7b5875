/*
 * Decides whether two triangles overlap by trying the edges of both as dividing lines: one edge
 * with the whole other triangle on its outer side rules an overlap out.
 */
#include "scene/geometry/Geom.h"

namespace QV::Brel::Core::Utility {

using engine::Vector2;

bool Geom::TriangleCrossLine2D(const Triangle2D& t, Vector2 b, Vector2 c, float normal) {
    for (Vector2 v : {t.A, t.B, t.C}) {
        // Negative means inside: for edge (0,0)->(1,0) with normal 1, vertex (0,1) gives -1. A
        // zero normal makes each side 0.
        float side = normal * ((c.y - b.y) * (v.x - b.x) - (c.x - b.x) * (v.y - b.y));
        if (side < 0.0f) return false;
    }
    return true;
}

bool Geom::TriangleIntersectsTriangle2D(const Triangle2D& t0, const Triangle2D& t1) {
    float w0 = CrossProduct2D(t0.B - t0.A, t0.C - t0.A);
    float w1 = CrossProduct2D(t1.B - t1.A, t1.C - t1.A);
    if (TriangleCrossLine2D(t1, t0.A, t0.B, w0)) return false;
    if (TriangleCrossLine2D(t1, t0.B, t0.C, w0)) return false;
    if (TriangleCrossLine2D(t1, t0.C, t0.A, w0)) return false;
    if (TriangleCrossLine2D(t0, t1.A, t1.B, w1)) return false;
    if (TriangleCrossLine2D(t0, t1.B, t1.C, w1)) return false;
    if (TriangleCrossLine2D(t0, t1.C, t1.A, w1)) return false;
    return true;
}

} // namespace QV::Brel::Core::Utility
