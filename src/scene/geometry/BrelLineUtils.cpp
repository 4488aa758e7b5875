/*
 * Projects a point onto 3D segments, clamps the result to their ends, and can order the results by
 * distance.
 */
#include "scene/geometry/BrelLineUtils.h"

#include <algorithm>

namespace QV::Brel::Core::Utility {

using engine::Vector3;

Vector3 BrelLineUtils::GetClosestPointToLineSegment(Vector3 start, Vector3 end, Vector3 point) {
    Vector3 along = end - start;
    float length = along.Magnitude();
    // A zero direction makes t zero, so both end checks fail and the last line returns start
    // without dividing by a tiny length.
    Vector3 unit = length > 0.00001f ? along / length : Vector3::Zero();
    float t = Vector3::Dot(point - start, unit);
    if (t > length) return end;
    if (t < 0.0f) return start;
    return start + unit * t;
}

void BrelLineUtils::GetClosestPointsToLineSegments(Vector3 position, std::span<const LineSegment> lineSegments,
                                                   std::vector<LineSegmentCheckResult>& lineCheckResults,
                                                   bool sortByDistance) {
    for (const LineSegment& segment : lineSegments) {
        Vector3 onLine = GetClosestPointToLineSegment(segment.Start, segment.End, position);
        lineCheckResults.push_back({segment, onLine, (position - onLine).Magnitude()});
    }
    // The stable sort keeps equal distances in list order, with entries from before the call ahead
    // of new ones.
    if (sortByDistance)
        std::stable_sort(
            lineCheckResults.begin(), lineCheckResults.end(),
            [](const LineSegmentCheckResult& a, const LineSegmentCheckResult& b) { return a.Distance < b.Distance; });
}

} // namespace QV::Brel::Core::Utility
