#pragma once

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "framework/input/raycast/QVRaycastHit.h"

namespace engine {
class Camera;
}

namespace QVCommon {

class QVRaycastCamera;
class IQVRaycastReceiverSortingProxy;

// A ray in world space.
struct QVRay {
    engine::Vector3 origin;
    engine::Vector3 direction;
};

// The pixels of the target the camera draws into: its texture's, or else the screen's.
std::pair<int, int> CameraTargetSize(const engine::Camera& camera);
// The ray from a point in those pixels into the scene, along the camera's view.
QVRay ScreenPointToRay(const engine::Camera& camera, engine::Vector2 pixels);

/// Hands each touch of the input component to at most one receiver: the first that a registered camera's ray hits,
/// walking the cameras from the highest depth down.
class QVRaycaster {
public:
    // Highest camera depth first.
    static inline std::vector<engine::Ref<QVRaycastCamera>> RaycastCameraList;
    // Per finger: whether its touch-down reached a receiver.
    static inline std::unordered_map<int, bool> ProcessedTouchDown = [] {
        std::unordered_map<int, bool> map;
        map.reserve(12);
        return map;
    }();

    // The last hits and ray, reused from cast to cast; receivers get copies.
    static inline std::optional<engine::ColliderHit> rayHit;
    static inline std::optional<engine::ColliderHit2D> rayHit2D;
    static inline std::vector<engine::ColliderHit2D> rayHit2DList;
    static inline QVRaycastHit hitInfo;
    static inline QVRay ray;

    static void AddRaycastCamera(QVRaycastCamera* camera);
    static void RemoveRaycastCamera(QVRaycastCamera* camera);
    static void EnableRaycast();
    // Cameras stay registered.
    static void DisableRaycast();
    static bool IsListening();

    // For a component that hears the touch-down before the dispatcher: whether it went to a receiver.
    static bool ProcessTouchDown(QVTouch& touch);

    // Negative: a first.
    static int SortCamera(const QVRaycastCamera& a, const QVRaycastCamera& b);
    static int SortRaycastHit2D(const engine::ColliderHit2D& a, const engine::ColliderHit2D& b);
    static int SortRaycastHit2DByPosition(const engine::ColliderHit2D& a, const engine::ColliderHit2D& b);
    // The hit that sorts first by SortRaycastHit2D, each hit's keys looked up once; none for no hits.
    static const engine::ColliderHit2D* FirstSorted(const std::vector<engine::ColliderHit2D>& hits);
    static bool GetSortingProxy(const engine::ColliderHit2D& hit, IQVRaycastReceiverSortingProxy*& proxy);
    static bool IsBlockedByUI(const QVTouch& touch, const QVRaycastCamera& camera);

    static void HandleOnTouchDown(QVTouch& touch);
    static void HandleOnTouching(QVTouch& touch);
    static void HandleOnTouchUp(QVTouch& touch);

private:
    static void StartListening();
    static void StopListening();
    static void SortCameras();
    static bool RaycastHitReceiver(QVTouch& touch);
    static void HandleRaycastHit(const QVRaycastHit& hit);
};

} // namespace QVCommon
