#include "framework/input/raycast/QVRaycaster.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/HierarchyChanges.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/host/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "framework/input/QVInput.h"
#include "framework/input/raycast/IQVRaycastReceiverSortingProxy.h"
#include "framework/input/raycast/QVRaycastCamera.h"
#include "framework/input/raycast/QVRaycastReceiver.h"

namespace QVCommon {

using engine::Vector2;
using engine::Vector3;

std::pair<int, int> CameraTargetSize(const engine::Camera& camera) {
    if (const auto& target = camera.TargetTexture()) return {target->Width(), target->Height()};
    return {engine::Screen::Width(), engine::Screen::Height()};
}

QVRay ScreenPointToRay(const engine::Camera& camera, Vector2 pixels) {
    auto [width, height] = CameraTargetSize(camera);
    Vector3 origin = camera.ScreenToWorldPoint({pixels.x, pixels.y, camera.NearClipPlane()}, width, height);
    return {origin, camera.GetTransform().Forward()};
}

namespace {

// The handle through which the dispatcher subscribes to the input component, so that it can unsubscribe again.
class Listener final : public engine::Object {
public:
    void TouchUp(QVTouch& touch) { QVRaycaster::HandleOnTouchUp(touch); }
    void Touching(QVTouch& touch) { QVRaycaster::HandleOnTouching(touch); }
    void TouchDown(QVTouch& touch) { QVRaycaster::HandleOnTouchDown(touch); }
};

struct Listening {
    std::unique_ptr<Listener> listener = std::make_unique<Listener>();
    bool flag = false;
    // The input component subscribed to; a new one (after a runtime reset) has none of our handlers.
    engine::ObjectId source;
};
Listening& L() {
    static Listening listening;
    return listening;
}

// The comparers are no strict weak order (a hit without a sorting proxy equals everything), so the sort must
// tolerate them: a stable insertion sort always ends and never reads outside the list.
template <class T, class Compare>
void InsertionSort(std::vector<T>& items, Compare compare) {
    for (size_t i = 1; i < items.size(); ++i)
        for (size_t j = i; j > 0 && compare(items[j], items[j - 1]) < 0; --j)
            std::swap(items[j], items[j - 1]);
}

engine::Entity& EntityOf(const engine::ColliderHit2D& hit) {
    return hit.collider->GetEntity();
}

// What a collider's entity offers a touch. A finger over a heaped room lies over many colliders every frame, so each
// one's components are looked up once while the scene's structure stands: a component added, doomed or removed
// moves the count, and with it every answer is asked again.
struct Offered {
    engine::Ref<QVRaycastReceiver> Receiver;
    IQVRaycastReceiverSortingProxy* Proxy = nullptr;
};

const Offered& OfferedBy(const engine::Collider2D& collider) {
    static std::unordered_map<const engine::Collider2D*, Offered> known;
    static uint64_t knownAt = 0;
    if (knownAt != engine::HierarchyChanges::Structure) {
        known.clear();
        knownAt = engine::HierarchyChanges::Structure;
    }
    auto [entry, added] = known.try_emplace(&collider);
    if (added) {
        const engine::Entity& entity = collider.GetEntity();
        entry->second.Receiver = entity.GetComponent<QVRaycastReceiver>();
        entry->second.Proxy = entity.GetComponent<IQVRaycastReceiverSortingProxy>().Get();
    }
    return entry->second;
}

// From where the ray met the collider to its body's (or else its own) origin.
float DistanceToBody(const engine::ColliderHit2D& hit) {
    engine::Ref<engine::Rigidbody2D> body = hit.collider->AttachedRigidbody();
    Vector3 position = body ? body->GetTransform().Position() : hit.collider->GetTransform().Position();
    return (hit.point - Vector2{position.x, position.y}).Magnitude();
}

// A hit with what it sorts by, looked up once: a finger over a heaped room lies over many colliders, and the sort
// compares each with many others.
struct SortedHit {
    const engine::ColliderHit2D* Hit;
    IQVRaycastReceiverSortingProxy* Proxy;
    int Layer = 0, Order = 0;
    float Distance = 0.0f;
};

// As QVRaycaster::SortRaycastHit2D, over the looked-up keys.
int CompareSorted(const SortedHit& a, const SortedHit& b) {
    if (!a.Proxy || !b.Proxy) return 0;
    if (a.Layer != b.Layer) return a.Layer > b.Layer ? -1 : 1;
    if (a.Order != b.Order) return a.Order > b.Order ? -1 : 1;
    if (a.Distance < b.Distance) return -1;
    if (a.Distance > b.Distance) return 1;
    return 0;
}

} // namespace

bool QVRaycaster::IsListening() {
    return L().flag && engine::FindObject(L().source);
}

void QVRaycaster::StartListening() {
    Listening& l = L();
    if (IsListening()) return;
    l.flag = true;
    // Touch-downs heard from an input component that is gone mean nothing to a new one.
    ProcessedTouchDown.clear();
    QVInput& input = QVInput::Instance();
    l.source = input.Id();
    input.OnTouchUp.Add(l.listener.get(), &Listener::TouchUp);
    input.OnTouching.Add(l.listener.get(), &Listener::Touching);
    input.OnTouchDown.Add(l.listener.get(), &Listener::TouchDown);
}

void QVRaycaster::StopListening() {
    Listening& l = L();
    if (!l.flag) return;
    l.flag = false;
    if (auto* input = dynamic_cast<QVInput*>(engine::FindObject(l.source))) {
        input->OnTouchUp.Remove(l.listener.get(), &Listener::TouchUp);
        input->OnTouching.Remove(l.listener.get(), &Listener::Touching);
        input->OnTouchDown.Remove(l.listener.get(), &Listener::TouchDown);
    }
    ProcessedTouchDown.clear();
}

void QVRaycaster::AddRaycastCamera(QVRaycastCamera* camera) {
    StartListening();
    if (camera && std::find(RaycastCameraList.begin(), RaycastCameraList.end(), camera) == RaycastCameraList.end())
        RaycastCameraList.emplace_back(camera);
    SortCameras();
}

void QVRaycaster::RemoveRaycastCamera(QVRaycastCamera* camera) {
    auto found = std::find(RaycastCameraList.begin(), RaycastCameraList.end(), camera);
    if (found != RaycastCameraList.end()) RaycastCameraList.erase(found);
    // Cameras destroyed without a word (a runtime reset) leave nothing behind either.
    std::erase_if(RaycastCameraList, [](const engine::Ref<QVRaycastCamera>& c) { return !c; });
    if (RaycastCameraList.empty()) StopListening();
}

void QVRaycaster::EnableRaycast() {
    StartListening();
}

void QVRaycaster::DisableRaycast() {
    StopListening();
}

void QVRaycaster::SortCameras() {
    std::erase_if(RaycastCameraList, [](const engine::Ref<QVRaycastCamera>& c) { return !c; });
    InsertionSort(RaycastCameraList, [](const engine::Ref<QVRaycastCamera>& a, const engine::Ref<QVRaycastCamera>& b) {
        return SortCamera(*a, *b);
    });
}

bool QVRaycaster::ProcessTouchDown(QVTouch& touch) {
    if (!IsListening()) return false;
    if (!ProcessedTouchDown.contains(touch.fingerId)) HandleOnTouchDown(touch);
    return ProcessedTouchDown[touch.fingerId];
}

int QVRaycaster::SortCamera(const QVRaycastCamera& a, const QVRaycastCamera& b) {
    float depthA = a.GetCamera().Depth();
    float depthB = b.GetCamera().Depth();
    if (depthA > depthB) return -1;
    if (engine::Mathf::Approximately(depthA, depthB)) return 0;
    return 1;
}

bool QVRaycaster::GetSortingProxy(const engine::ColliderHit2D& hit, IQVRaycastReceiverSortingProxy*& proxy) {
    proxy = nullptr;
    if (!hit.collider) return false;
    proxy = OfferedBy(*hit.collider).Proxy;
    return proxy != nullptr;
}

int QVRaycaster::SortRaycastHit2D(const engine::ColliderHit2D& a, const engine::ColliderHit2D& b) {
    IQVRaycastReceiverSortingProxy* proxyA = nullptr;
    IQVRaycastReceiverSortingProxy* proxyB = nullptr;
    for (auto [hit, proxy] : {std::pair{&a, &proxyA}, std::pair{&b, &proxyB}}) {
        if (!GetSortingProxy(*hit, *proxy)) {
            engine::Log::Error("Raycast receiver: {} doesn't implement IQVRaycastReceiverSortingProxy.",
                               hit->collider ? EntityOf(*hit).Name() : std::string("null"));
            return 0;
        }
    }
    int layerA = proxyA->GetSortingLayerValue();
    int layerB = proxyB->GetSortingLayerValue();
    if (layerA > layerB) return -1;
    if (layerA < layerB) return 1;
    int orderA = proxyA->GetOrderInLayer();
    int orderB = proxyB->GetOrderInLayer();
    if (orderA > orderB) return -1;
    if (orderA < orderB) return 1;
    return SortRaycastHit2DByPosition(a, b);
}

int QVRaycaster::SortRaycastHit2DByPosition(const engine::ColliderHit2D& a, const engine::ColliderHit2D& b) {
    float distanceA = DistanceToBody(a);
    float distanceB = DistanceToBody(b);
    if (distanceA < distanceB) return -1;
    if (distanceA > distanceB) return 1;
    return 0;
}

const engine::ColliderHit2D* QVRaycaster::FirstSorted(const std::vector<engine::ColliderHit2D>& hits) {
    if (hits.size() < 2) return hits.empty() ? nullptr : &hits.front();
    std::vector<SortedHit> sorted;
    sorted.reserve(hits.size());
    bool proxied = true;
    for (const engine::ColliderHit2D& hit : hits) {
        SortedHit entry{&hit, nullptr};
        if (GetSortingProxy(hit, entry.Proxy)) {
            entry.Layer = entry.Proxy->GetSortingLayerValue();
            entry.Order = entry.Proxy->GetOrderInLayer();
            entry.Distance = DistanceToBody(hit);
        } else {
            engine::Log::Error("Raycast receiver: {} doesn't implement IQVRaycastReceiverSortingProxy.",
                               hit.collider ? EntityOf(hit).Name() : std::string("null"));
            proxied = false;
        }
        sorted.push_back(entry);
    }
    // With every key known the order is strict, and the first of the sorted list is the first of the least.
    if (proxied) {
        const SortedHit* best = &sorted.front();
        for (const SortedHit& entry : sorted)
            if (CompareSorted(entry, *best) < 0) best = &entry;
        return best->Hit;
    }
    InsertionSort(sorted, &CompareSorted);
    return sorted.front().Hit;
}

bool QVRaycaster::IsBlockedByUI(const QVTouch& touch, const QVRaycastCamera& camera) {
    return touch.isOverUI && camera.blockedByUI;
}

void QVRaycaster::HandleOnTouchDown(QVTouch& touch) {
    if (ProcessedTouchDown.contains(touch.fingerId)) return;
    // The entry is made before the cast, so that a handler asking again does not cast twice.
    ProcessedTouchDown[touch.fingerId] = false;
    bool reached = RaycastHitReceiver(touch);
    ProcessedTouchDown[touch.fingerId] = reached;
}

void QVRaycaster::HandleOnTouching(QVTouch& touch) {
    RaycastHitReceiver(touch);
}

void QVRaycaster::HandleOnTouchUp(QVTouch& touch) {
    int fingerId = touch.fingerId;
    struct Forget {
        int fingerId;
        ~Forget() { ProcessedTouchDown.erase(fingerId); }
    } forget{fingerId};
    RaycastHitReceiver(touch);
}

bool QVRaycaster::RaycastHitReceiver(QVTouch& touch) {
    // A copy: a receiver's handler may add or remove cameras.
    std::vector<engine::Ref<QVRaycastCamera>> cameras = RaycastCameraList;
    for (const engine::Ref<QVRaycastCamera>& ref : cameras) {
        hitInfo = {};
        QVRaycastCamera* raycastCamera = ref.Get();
        if (!raycastCamera || !raycastCamera->Enabled()) continue;
        if (IsBlockedByUI(touch, *raycastCamera)) continue;
        engine::Camera& camera = raycastCamera->GetCamera();
        ray = ScreenPointToRay(camera, touch.touchPosition);

        std::optional<Vector3> point;
        engine::Entity* hitEntity = nullptr;
        switch (raycastCamera->raycastMode) {
        case QVRaycastMode::Raycast2D:
        case QVRaycastMode::Raycast2DSorted: {
            Vector2 origin{ray.origin.x, ray.origin.y};
            Vector2 direction{ray.direction.x, ray.direction.y};
            auto filter = engine::QueryFilter2D::Layers(raycastCamera->mask);
            rayHit2D.reset();
            if (raycastCamera->raycastMode == QVRaycastMode::Raycast2D) {
                rayHit2D = engine::Physics2D::Raycast(origin, direction, raycastCamera->rayDistance, filter);
            } else {
                std::vector<engine::ColliderHit2D> hits =
                    engine::Physics2D::RaycastAll(origin, direction, raycastCamera->rayDistance, filter);
                // Only what can take a touch competes for it: a zone that merely notices things, such as a
                // character's gaze, hides nothing behind it.
                std::erase_if(hits, [](const engine::ColliderHit2D& hit) {
                    return !hit.collider || !OfferedBy(*hit.collider).Receiver;
                });
                if (const engine::ColliderHit2D* first = FirstSorted(hits)) rayHit2D = *first;
            }
            if (rayHit2D && rayHit2D->collider) {
                point = Vector3{rayHit2D->point.x, rayHit2D->point.y, 0.0f};
                hitEntity = &rayHit2D->collider->GetEntity();
            }
            break;
        }
        case QVRaycastMode::Raycast3D:
            rayHit = engine::Physics::Raycast(ray.origin, ray.direction, raycastCamera->rayDistance,
                                              engine::QueryFilter3D{raycastCamera->mask});
            if (rayHit && rayHit->collider) {
                point = rayHit->point;
                hitEntity = &rayHit->collider->GetEntity();
            }
            break;
        }
        if (hitEntity) {
            hitInfo.touch = &touch;
            hitInfo.worldPosition = *point;
            hitInfo.raycastReceiver = hitEntity->GetComponent<QVRaycastReceiver>();
            hitInfo.camera = engine::Ref<engine::Camera>(&camera);
        }
        if (hitInfo.raycastReceiver) {
            HandleRaycastHit(hitInfo);
            return true;
        }
    }
    return false;
}

void QVRaycaster::HandleRaycastHit(const QVRaycastHit& hit) {
    QVRaycastReceiver& receiver = *hit.raycastReceiver;
    if (!receiver.Enabled()) return;
    QVTouch& touch = *hit.touch;
    switch (touch.touchPhase) {
    case engine::TouchPhase::Began:
        // A touch ended by a pause or by turning input off while still Began arrives here too; the drag refuses such
        // a record itself (QVInput::IsEnding), as other receivers may rely on hearing it.
        receiver.OnReceiverTouch(hit);
        touch.raycastReceiver = hit.raycastReceiver;
        break;
    case engine::TouchPhase::Ended:
        receiver.OnReceiverRelease(hit);
        if (touch.raycastReceiver == hit.raycastReceiver) receiver.OnReceiverTouchAndRelease(hit);
        break;
    default: receiver.OnReceiverTouching(hit); break;
    }
}

} // namespace QVCommon
