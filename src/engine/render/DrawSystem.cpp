/*
 * Turns cameras into device draws. For one camera it fills a shared draw list with the masks and
 * renderers on its layers, tags each with the id of its sorting group, and passes the list to the
 * device with the camera's view. A frame prepares renderers for the whole list of cameras before
 * the first is drawn. The list and its group ids are rebuilt for each camera, while the entity to
 * group lookup lasts until the hierarchy's structure counter moves.
 */
#include "engine/render/DrawSystem.h"

#include "engine/core/Entity.h"
#include "engine/core/HierarchyChanges.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Projection.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace engine {

DrawSystem::DrawSystem(RenderDevice& device, std::function<std::pair<int, int>()> windowSize)
    : _device(device), _windowSize(std::move(windowSize)) {}

namespace {
DrawSystem*& InstalledSystem() {
    static DrawSystem* installed = nullptr;
    return installed;
}
} // namespace

DrawSystem::~DrawSystem() {
    // The hook's callback captures this object, so it must not outlive it.
    if (_hook >= 0) Runtime::RemoveHook(_hook);
    // A system installed later may hold the slot by now; then it keeps it.
    if (InstalledSystem() == this) InstalledSystem() = nullptr;
}

void DrawSystem::Install() {
    // Installing twice adds no second hook, which would draw each frame twice.
    if (_hook < 0) _hook = Runtime::AddHook(FramePhase::Draw, [this] { DrawFrame(); });
    InstalledSystem() = this;
}

DrawSystem* DrawSystem::Installed() {
    return InstalledSystem();
}

void DrawSystem::RenderNow(const Camera& camera) {
    // A local copy rather than _preparing, so that a call made while DrawFrame walks that vector
    // leaves it intact.
    std::vector<Renderer*> renderers(Renderer::Active().begin(), Renderer::Active().end());
    Prepare(camera, renderers);
    DrawCamera(camera);
}

std::vector<Color32> DrawSystem::ReadPixels(const RenderTexture& target) {
    return _device.ReadPixels(&target, {0, 0, target.Width(), target.Height()});
}

void DrawSystem::ClearTarget(const RenderTexture& target, Color color) {
    _device.Clear(&target, color);
}

void DrawSystem::Prepare(const Camera& camera, const std::vector<Renderer*>& renderers) {
    float pixelsPerUnit = PixelsPerUnit(camera);
    // Written as a negation so that NaN is turned away along with zero.
    if (!(pixelsPerUnit > 0.0f)) return;
    // The list is a snapshot: a renderer switched off by an earlier one's preparation is still in
    // it, hence the state check.
    for (Renderer* renderer : renderers)
        if (renderer->IsActiveAndEnabled() && camera.Sees(renderer->GetEntity().Layer()))
            Runtime::Guard("preparing a renderer", [&] { renderer->Prepare(pixelsPerUnit); });
}

void DrawSystem::DrawFrame() {
    std::vector<Camera*> cameras = Camera::ByDepth();
    // A copy, as preparing runs modifiers, which may enable or disable renderers.
    _preparing.assign(Renderer::Active().begin(), Renderer::Active().end());
    // A renderer that two cameras see is prepared once at each camera's scale, before either
    // draws.
    for (Camera* camera : cameras)
        Prepare(*camera, _preparing);
    for (Camera* camera : cameras)
        Runtime::Guard("drawing a camera", [&] { DrawCamera(*camera); });
}

// The orthographic size is half the view's height: 1080 pixels at size 5 give 1080 / 10 = 108. An
// empty viewport or a size that is not positive gives 0, which Prepare takes as nothing to do.
float DrawSystem::PixelsPerUnit(const Camera& camera) {
    const RenderTexture* target = camera.TargetTexture().get();
    auto [width, height] = target ? std::pair(target->Width(), target->Height()) : _windowSize();
    PixelRegion viewport = ViewportPixels(camera.ViewportRect(), width, height);
    if (viewport.Height <= 0 || !(camera.OrthographicSize() > 0.0f)) return 0.0f;
    return float(viewport.Height) / (2.0f * camera.OrthographicSize());
}

namespace {

// The nearest enabled sorting group on the entity or above it.
const SortingGroup* NearestGroup(const Entity* entity) {
    // A disabled group does not end the walk; one further up still counts.
    for (; entity; entity = entity->Parent())
        if (auto group = entity->GetComponent<SortingGroup>(); group && group->Enabled()) return group.Get();
    return nullptr;
}

} // namespace

uint32_t DrawSystem::GroupFor(const SortingGroup& group) {
    if (auto found = _groups.find(&group); found != _groups.end()) return found->second;
    // The search starts above the group's own entity, as from the entity itself it would find this
    // group again and never end. Outer groups thus get their ids before inner ones.
    const Entity* above = group.GetEntity().Parent();
    uint32_t parent = above ? GroupOf(*above) : 0;
    uint32_t id = _list.AddGroup(group.Layer(), group.Order(), parent);
    _groups.emplace(&group, id);
    return id;
}

uint32_t DrawSystem::GroupOf(const Entity& entity) {
    // The map holds bare pointers, so it is emptied whole once the structure differs from the one
    // it was filled under.
    if (_nearestAt != HierarchyChanges::Structure || _nearest.empty()) {
        _nearest.clear();
        _nearestAt = HierarchyChanges::Structure;
    }
    // A null result is kept too, sparing entities outside any group a repeated walk.
    auto [found, fresh] = _nearest.try_emplace(&entity, nullptr);
    if (fresh) found->second = NearestGroup(&entity);
    const SortingGroup* group = found->second;
    return group ? GroupFor(*group) : 0;
}

void DrawSystem::DrawCamera(const Camera& camera) {
    const RenderTexture* target = camera.TargetTexture().get();
    auto [width, height] = target ? std::pair(target->Width(), target->Height()) : _windowSize();
    PixelRegion viewport = ViewportPixels(camera.ViewportRect(), width, height);
    if (viewport.Width <= 0 || viewport.Height <= 0) return;

    _list.Clear();
    // Ids belong to the list just cleared, so they must go with it.
    _groups.clear();
    Renderer::_pixelsPerUnit =
        camera.OrthographicSize() > 0.0f ? viewport.Height / (2.0f * camera.OrthographicSize()) : 1.0f;
    bool grouped = SortingGroup::EnabledCount() > 0;
    for (const SpriteMask* mask : SpriteMask::Active())
        if (camera.Sees(mask->GetEntity().Layer())) mask->Collect(_list, grouped ? GroupOf(mask->GetEntity()) : 0);
    for (const Renderer* renderer : Renderer::Active())
        if (camera.Sees(renderer->GetEntity().Layer()))
            renderer->Collect(_list, grouped ? GroupOf(renderer->GetEntity()) : 0);

    CameraView view{.ViewProjection = camera.ViewProjection(static_cast<float>(viewport.Width) / viewport.Height),
                    .Viewport = viewport,
                    .ClearColor = camera.BackgroundColor(),
                    .Target = target};
    Renderer::_pixelsPerUnit = 1.0f;
    _device.Draw(_list, view);
}

} // namespace engine
