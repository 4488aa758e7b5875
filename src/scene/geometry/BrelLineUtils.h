#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace QV::Brel::Core::Utility {

/// Nearest points on 3D line segments.
struct BrelLineUtils {
    struct LineSegment {
        engine::Vector3 Start;
        engine::Vector3 End;
        // The caller's number for the segment.
        int LineIndex = 0;
    };

    struct LineSegmentCheckResult {
        BrelLineUtils::LineSegment LineSegment;
        engine::Vector3 PointOnLine;
        float Distance = 0.0f;
    };

    // A segment no longer than 0.00001 answers its start.
    static engine::Vector3 GetClosestPointToLineSegment(engine::Vector3 start, engine::Vector3 end,
                                                        engine::Vector3 point);
    // Appends one result per segment, without emptying the list first; when sorting, the whole list by distance.
    static void GetClosestPointsToLineSegments(engine::Vector3 position, std::span<const LineSegment> lineSegments,
                                               std::vector<LineSegmentCheckResult>& lineCheckResults,
                                               bool sortByDistance);
};

} // namespace QV::Brel::Core::Utility
