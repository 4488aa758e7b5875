/*
 * Finds what a script's target means on the current screen and tells whether a touch there would
 * reach it. Target::Parse sorts a word into a visible text, a pixel or an object name, and Locate
 * turns that into an entity and a Place, its visible rectangle in screen pixels. PlaceOf works the
 * rectangle out, through the canvas for UI and through the cameras for world objects. WhyMissed
 * then tests the centre of that place against what lies on top, UI first and world colliders
 * after. Nothing is cached, so each call reads the scene as it stands.
 */
#include "play/Target.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <functional>

#include <fmt/format.h>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/host/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Projection.h"
#include "engine/render/Renderer.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/input/raycast/QVRaycastReceiver.h"

namespace play {

using engine::Entity;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

// Visits parents before their children, scene by scene. A doomed entity is skipped together with
// everything below it, but inactive ones are visited, so callers have to test for that themselves.
void ForEachEntity(const std::function<void(Entity&)>& visit) {
    std::function<void(Entity&)> walk = [&](Entity& entity) {
        if (entity.IsDoomed()) return;
        visit(entity);
        for (const auto& child : entity.Children())
            walk(*child);
    };
    for (engine::Scene* scene : engine::SceneManager::Loaded())
        for (Entity* root : scene->Roots())
            walk(*root);
}

Rect Screen() {
    return {0.0f, 0.0f, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    Vector2 min = Vector2::Max(a.Min(), b.Min());
    Vector2 max = Vector2::Min(a.Max(), b.Max());
    // Rectangles that merely share an edge do not count as overlapping: spans 0 to 10 and 10 to 20
    // give no result. A returned rectangle therefore has a width and height above zero.
    if (max.x <= min.x || max.y <= min.y) return std::nullopt;
    return Rect::MinMax(min, max);
}

Rect Around(const Rect& a, const Rect& b) {
    return Rect::MinMax(Vector2::Min(a.Min(), b.Min()), Vector2::Max(a.Max(), b.Max()));
}

// A UI rectangle's corners in screen pixels: overlay canvases use pixels as world units.
Rect ScreenRectOf(const engine::RectTransform& rect, const engine::Canvas& canvas) {
    auto corners = rect.WorldCorners();
    engine::Camera* camera = canvas.GetCamera();
    // The limits start inside out, so the first corner replaces both of them. Taking the extremes
    // of all corners also gives an upright box for a rotated rectangle.
    Vector2 min{FLT_MAX, FLT_MAX}, max{-FLT_MAX, -FLT_MAX};
    for (Vector3 corner : corners) {
        Vector3 pixel =
            camera ? camera->WorldToScreenPoint(corner, engine::Screen::Width(), engine::Screen::Height()) : corner;
        min = Vector2::Min(min, {pixel.x, pixel.y});
        max = Vector2::Max(max, {pixel.x, pixel.y});
    }
    return Rect::MinMax(min, max);
}

// Empty when the rectangle has no enabled canvas above it, is fully faded by its groups, has a
// disabled graphic, or has no part left on the screen. An entity with no graphic at all still has
// a place.
std::optional<Place> UiPlace(Entity& entity, const engine::RectTransform& rect) {
    auto canvas = entity.GetComponentInParent<engine::Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return std::nullopt;
    if (engine::CanvasGroup::AlphaAt(entity) <= 0.0f) return std::nullopt;
    // A missing graphic is fine, as with a plain container; one that is switched off hides the
    // entity.
    auto graphic = entity.GetComponent<engine::Graphic>();
    if (graphic && !graphic->Enabled()) return std::nullopt;
    std::optional<Rect> shown = Intersect(ScreenRectOf(rect, *canvas), Screen());
    // Masks above cut away what lies outside them, as a scrolled list hides its far cells.
    for (Entity* above = entity.Parent(); above && shown; above = above->Parent()) {
        // Starts at the parent, so a mask on the entity itself does not cut it. Each enabled mask
        // shrinks what the ones below it left, and the loop ends as soon as nothing remains.
        auto mask = above->GetComponent<engine::RectMask>();
        auto* maskRect = dynamic_cast<const engine::RectTransform*>(&above->GetTransform());
        if (mask && mask->IsActiveAndEnabled() && maskRect) shown = Intersect(*shown, ScreenRectOf(*maskRect, *canvas));
    }
    if (!shown) return std::nullopt;
    Place place;
    place.Screen = *shown;
    place.Ui = true;
    place.Camera = canvas->GetCamera();
    return place;
}

// The world box of what a finger would touch: the collider, else the sprite or vector picture.
std::optional<engine::Bounds> WorldBoundsOf(Entity& entity) {
    // The first enabled collider wins, even where a picture on the same entity is larger, because
    // touches are decided by colliders.
    for (auto& collider : entity.GetComponents<engine::Collider2D>())
        if (collider->IsActiveAndEnabled()) {
            // Collider bounds are flat, so both corners take their depth from the entity's
            // transform.
            Rect r = collider->Bounds();
            return engine::Bounds::MinMax({r.x, r.y, entity.GetTransform().Position().z},
                                          {r.x + r.width, r.y + r.height, entity.GetTransform().Position().z});
        }
    for (auto& sprite : entity.GetComponents<engine::SpriteRenderer>())
        if (sprite->IsActiveAndEnabled()) return sprite->WorldBounds();
    for (auto& picture : entity.GetComponents<engine::VectorSpriteRenderer>())
        if (picture->IsActiveAndEnabled() && picture->Look()) return picture->WorldBounds();
    return std::nullopt;
}

std::optional<Place> WorldPlace(Entity& entity) {
    std::optional<engine::Bounds> bounds = WorldBoundsOf(entity);
    if (!bounds) return std::nullopt;
    int width = engine::Screen::Width(), height = engine::Screen::Height();
    std::vector<engine::Camera*> cameras = engine::Camera::ByDepth();
    // The camera drawn last is the one in front.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        // A camera that draws into a texture puts nothing on the screen directly, and one that
        // does not see the entity's layer cannot show it.
        if ((*camera)->TargetTexture() || !(*camera)->Sees(entity.Layer())) continue;
        Vector3 min = bounds->Min(), max = bounds->Max();
        Vector2 low{FLT_MAX, FLT_MAX}, high{-FLT_MAX, -FLT_MAX};
        for (Vector3 corner : {min, Vector3{max.x, min.y, min.z}, Vector3{min.x, max.y, min.z}, max}) {
            Vector3 pixel = (*camera)->WorldToScreenPoint(corner, width, height);
            low = Vector2::Min(low, {pixel.x, pixel.y});
            high = Vector2::Max(high, {pixel.x, pixel.y});
        }
        engine::PixelRegion view = engine::ViewportPixels((*camera)->ViewportRect(), width, height);
        Rect viewRect{float(view.X), float(view.Y), float(view.Width), float(view.Height)};
        Rect box = Rect::MinMax(low, high);
        // A collider of no area still has a point to touch.
        if (box.width <= 0.0f || box.height <= 0.0f) {
            if (!viewRect.Contains(box.Center())) continue;
            return Place{box, false, *camera};
        }
        if (auto shown = Intersect(box, viewRect)) return Place{*shown, false, *camera};
    }
    return std::nullopt;
}

// The objects at a path from a scene root, or of a name anywhere, in hierarchy order.
std::vector<Entity*> Named(const std::string& name) {
    std::vector<Entity*> named;
    // A slash makes the name a path, which yields at most one entity per loaded scene. A plain
    // name can match any number.
    if (name.find('/') != std::string::npos) {
        for (engine::Scene* scene : engine::SceneManager::Loaded())
            if (Entity* entity = scene->Find(name); entity && !entity->IsDoomed()) named.push_back(entity);
        return named;
    }
    ForEachEntity([&](Entity& entity) {
        if (entity.Name() == name) named.push_back(&entity);
    });
    return named;
}

// True in both directions, so a label inside a button and the button around a label each count as
// the other.
bool Related(const Entity& a, const Entity& b) {
    return a.IsChildOf(b) || b.IsChildOf(a);
}

// Higher draws on top: the sorting layer, then the order, of the nearest renderer at or above the collider.
std::pair<int, int> SortKey(const Entity& entity) {
    // Pairs compare by their first number and then their second, so layer 2 with order 0 lies
    // above layer 1 with order 50. Without a renderer the key is -1 and the lowest possible order.
    auto renderer = entity.GetComponentInParent<engine::Renderer>();
    if (!renderer) return {-1, INT_MIN};
    return {static_cast<int>(renderer->Layer()), renderer->Order()};
}

// The world colliders under a pixel through the front-most camera that has any, those on top first.
std::vector<Entity*> WorldHits(Vector2 pixel) {
    int width = engine::Screen::Width(), height = engine::Screen::Height();
    std::vector<engine::Camera*> cameras = engine::Camera::ByDepth();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if ((*camera)->TargetTexture()) continue;
        engine::PixelRegion view = engine::ViewportPixels((*camera)->ViewportRect(), width, height);
        // A pixel outside this camera's part of the screen is left to the cameras behind it.
        if (!Rect{float(view.X), float(view.Y), float(view.Width), float(view.Height)}.Contains(pixel)) continue;
        Vector3 world = (*camera)->ScreenToWorldPoint({pixel.x, pixel.y, 0.0f}, width, height);
        std::vector<Entity*> hits;
        // As the game's touches: only what can take a touch.
        for (auto& collider : engine::Physics2D::OverlapPointAll({world.x, world.y}))
            if ((*camera)->Sees(collider->GetEntity().Layer()) &&
                collider->GetEntity().GetComponent<QVCommon::QVRaycastReceiver>())
                hits.push_back(&collider->GetEntity());
        // A camera with nothing touchable under the pixel does not block the ones behind it.
        if (hits.empty()) continue;
        // Sorted from high to low. The stable sort keeps colliders of equal key in the order
        // physics returned them.
        std::stable_sort(hits.begin(), hits.end(),
                         [](const Entity* a, const Entity* b) { return SortKey(*a) > SortKey(*b); });
        return hits;
    }
    return {};
}

Entity* UiHit(Vector2 pixel) {
    auto hit = engine::EventSystem::Raycast(pixel);
    return hit && hit->graphic ? &hit->graphic->GetEntity() : nullptr;
}

} // namespace

Target Target::Parse(const Word& word) {
    Target target;
    target.Name = word.Text;
    // Quoting is checked before the pixel form, so a quoted "10,20" looks for that text on the
    // screen.
    if (word.Quoted) {
        target.Type = Kind::Text;
        return target;
    }
    float x = 0.0f, y = 0.0f;
    int used = 0;
    // The count written by %n must equal the word's length, so "12,30" is a pixel while "12,30a"
    // is not and keeps the default type with its name.
    if (std::sscanf(word.Text.c_str(), "%f,%f%n", &x, &y, &used) == 2 && used == static_cast<int>(word.Text.size())) {
        target.Type = Kind::Pixel;
        target.Pixel = {x, y};
    }
    return target;
}

std::string Target::Display() const {
    switch (Type) {
    case Kind::Text: return fmt::format("\"{}\"", Name);
    case Kind::Pixel: return fmt::format("{},{}", Pixel.x, Pixel.y);
    default: return Name;
    }
}

// For a UI entity the canvas answer is final, and children are never asked. For a world entity
// with no box of its own, children set to true gives the box around those of its children that
// have a place.
std::optional<Place> PlaceOf(Entity& entity, bool children) {
    if (!entity.ActiveInHierarchy() || entity.IsDoomed()) return std::nullopt;
    if (auto* rect = dynamic_cast<const engine::RectTransform*>(&entity.GetTransform())) return UiPlace(entity, *rect);
    if (auto place = WorldPlace(entity)) return place;
    if (!children) return std::nullopt;
    std::optional<Place> around;
    for (const auto& child : entity.Children())
        if (auto place = PlaceOf(*child, true)) {
            // The first child found supplies the camera and the Ui flag; later ones only widen the
            // rectangle.
            if (around)
                around->Screen = Around(around->Screen, place->Screen);
            else
                around = place;
        }
    return around;
}

// Several entities may share the name, and one whose visible rectangle holds the pixel is enough.
// Whether something else covers it there is not considered.
bool ShowsAt(const std::string& name, Vector2 pixel) {
    bool shows = false;
    ForEachEntity([&](Entity& entity) {
        if (shows || entity.Name() != name) return;
        std::optional<Place> place = PlaceOf(entity);
        shows = place && place->Screen.Contains(pixel);
    });
    return shows;
}

Found Locate(const Target& target) {
    if (target.Type == Target::Kind::Pixel) {
        // The place has no size, so its centre is the pixel itself. The entity is whatever lies on
        // top there and may be null.
        Found found{TopmostAt(target.Pixel), Place{Rect{target.Pixel.x, target.Pixel.y, 0, 0}}};
        return found;
    }
    std::vector<Entity*> candidates;
    if (target.Type == Target::Kind::Object) {
        candidates = Named(target.Name);
    } else {
        ForEachEntity([&](Entity& entity) {
            for (auto& text : entity.GetComponents<engine::Text>())
                if (text->Value() == target.Name) {
                    candidates.push_back(&entity);
                    break;
                }
        });
    }
    // The first candidate with a visible place wins. If none has one, the first candidate is
    // returned without a place, which lets WhyMissed say "hidden" rather than claim that it does
    // not exist.
    Found found;
    for (Entity* entity : candidates)
        if (auto place = PlaceOf(*entity)) return {entity, place};
    if (!candidates.empty()) found.Entity = candidates.front();
    return found;
}

// Where several buttons share a name, prefers the first that a touch would really reach. If each
// of them is hidden or covered, the result is the first usable button without a place, and with no
// usable button it is empty.
Found LocateButton(const std::string& name) {
    const Target target{Target::Kind::Object, name, {}};
    Found found;
    for (Entity* entity : Named(name)) {
        auto button = entity->GetComponent<engine::Button>();
        if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
        if (!found.Entity) found.Entity = entity;
        const Found candidate{entity, PlaceOf(*entity)};
        if (candidate.Where && !WhyMissed(target, candidate)) return candidate;
    }
    return found;
}

// UI is asked first and hides the world behind it. Null means that neither has anything touchable
// at the pixel.
Entity* TopmostAt(Vector2 pixel) {
    if (Entity* ui = UiHit(pixel)) return ui;
    std::vector<Entity*> world = WorldHits(pixel);
    return world.empty() ? nullptr : world.front();
}

// An empty result means the touch would land. Otherwise the text gives the first reason found, in
// the order missing, hidden, covered. Only the centre of the place is tested, so a target covered
// elsewhere still passes.
std::optional<std::string> WhyMissed(const Target& target, const Found& found) {
    if (target.Type == Target::Kind::Pixel) {
        if (!Screen().Contains(target.Pixel)) return fmt::format("{} is off the screen", target.Display());
        return std::nullopt;
    }
    if (!found.Entity)
        return target.Type == Target::Kind::Text ? fmt::format("no text {} exists", target.Display())
                                                 : fmt::format("no object {} exists", target.Display());
    if (!found.Where) return fmt::format("{} is hidden", target.Display());
    Vector2 point = found.Where->Centre();
    // The UI lies above the world and takes the touch first.
    if (Entity* ui = UiHit(point)) {
        // Hitting a child or parent of the target counts as hitting the target, as when a button's
        // label is what lies on top.
        if (Related(*ui, *found.Entity)) return std::nullopt;
        return fmt::format("{} is covered by {}", target.Display(), ui->Path());
    }
    // With no UI element at the point nothing can cover a UI target, so the world is not checked
    // for it.
    if (found.Where->Ui) return std::nullopt;
    std::vector<Entity*> world = WorldHits(point);
    // No touchable collider lies here, so nothing can be in the way.
    if (world.empty()) return std::nullopt;
    auto top = SortKey(*world.front());
    // Colliders that tie for the top key all count as on top. With keys (1,5), (1,5) and (0,9) the
    // first two are tried, and the third ends the loop because the list is sorted.
    for (Entity* hit : world) {
        if (SortKey(*hit) != top) break;
        if (Related(*hit, *found.Entity)) return std::nullopt;
    }
    return fmt::format("{} is covered by {}", target.Display(), world.front()->Path());
}

} // namespace play
