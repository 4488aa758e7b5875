/*
 * Plays the game at random for a number of steps and stops at the first sign of trouble. Each step
 * gathers what can be touched now, draws one weighted action and carries it out through the host,
 * then checks loggedError and ListDisagrees. All choices come from the State's generator, so the
 * number and order of draws matter: adding, dropping or reordering one changes what follows for
 * the same seed. The actions go into monkeyLog, from which a failure message quotes the latest.
 */
#include "play/DriverState.h"

#include <cmath>
#include <iostream>

#include <fmt/format.h>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/host/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Graphic.h"
#include "play/Target.h"

namespace play {

using engine::Vector2;
using namespace detail;

void Driver::State::Monkey(int steps) {
    fingers.clear();
    for (int step = 0; step < steps; ++step) {
        // What a finger could aim at: UI that takes hits and world objects with colliders, in hierarchy order.
        std::vector<std::pair<engine::Entity*, Place>> aims;
        // A std::function, because the lambda calls itself. An inactive or doomed entity cuts off
        // its whole branch, while one that merely has no place is passed over and its children are
        // still visited.
        std::function<void(engine::Entity&)> gather = [&](engine::Entity& entity) {
            if (!entity.ActiveInHierarchy() || entity.IsDoomed()) return;
            if (auto place = PlaceOf(entity, false)) {
                auto graphic = entity.GetComponent<engine::Graphic>();
                bool touchable = place->Ui ? graphic && graphic->RaycastTarget()
                                           : static_cast<bool>(entity.GetComponent<engine::Collider2D>());
                if (touchable) aims.emplace_back(&entity, *place);
            }
            for (const auto& child : entity.Children())
                gather(*child);
        };
        // Gathered anew at each step, since running frames can create and destroy entities. The
        // pointers are used only before this step's action runs.
        for (engine::Scene* scene : engine::SceneManager::Loaded())
            for (engine::Entity* root : scene->Roots())
                gather(*root);

        auto pick = [&](std::string& name) {
            float width = static_cast<float>(engine::Screen::Width());
            float height = static_cast<float>(engine::Screen::Height());
            // One time in five anywhere at all, else somewhere on a thing that takes touches.
            if (aims.empty() || monkey.Below(5) == 0) {
                name = "the screen";
                // Between can return its upper bound, so width - 1 keeps the pixel on the screen:
                // 0 to 1279 for a width of 1280. The braces guarantee that x is drawn before y.
                return Vector2{std::floor(monkey.Between(0.0f, width - 1.0f)),
                               std::floor(monkey.Between(0.0f, height - 1.0f))};
            }
            auto& [entity, place] = aims[static_cast<size_t>(monkey.Below(static_cast<int>(aims.size())))];
            name = entity->Path();
            const engine::Rect& r = place.Screen;
            return Vector2{std::floor(monkey.Between(r.x, r.x + r.width)),
                           std::floor(monkey.Between(r.y, r.y + r.height))};
        };

        std::string action;
        // The roll is 0 to 99, so the bounds give 55% taps, 15% drags, 10% Escape, 8% short
        // pauses, 5% long absences and 7% waiting.
        int roll = monkey.Below(100);
        if (roll < 55) {
            std::string name;
            Vector2 point = pick(name);
            action = fmt::format("tap {},{} ({})", point.x, point.y, name);
            Tap(point);
        } else if (roll < 70) {
            std::string fromName, toName;
            Vector2 from = pick(fromName), to = pick(toName);
            int frames = 2 + monkey.Below(30);
            action = fmt::format("drag {},{} {},{} in {} frames ({} to {})", from.x, from.y, to.x, to.y, frames,
                                 fromName, toName);
            host->Press(0, from);
            host->Step(1);
            for (int i = 1; i <= frames; ++i) {
                host->Move(0, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
                host->Step(1);
            }
            host->Release(0, to);
            host->Step(1);
        } else if (roll < 80) {
            action = "key Escape";
            Key("Escape");
        } else if (roll < 88) {
            int seconds = monkey.Below(60);
            action = fmt::format("pause for {} s", seconds);
            host->Away(seconds);
            host->Step(1);
        } else if (roll < 93) {
            // From 10 to 1449 minutes, so an absence can last slightly over a day.
            int minutes = 10 + monkey.Below(24 * 60);
            action = fmt::format("away {}m", minutes);
            host->Away(minutes * 60.0);
            host->Step(1);
        } else {
            int frames = 1 + monkey.Below(60);
            action = fmt::format("wait {} frames", frames);
            host->Step(frames);
        }
        monkeyLog.push_back(action);
        // The steps just before, to find the way there again.
        auto before = [&] {
            std::string steps;
            // The newest entry is the current action, which the message already names, so it is
            // left out and at most five earlier ones remain: with 10 entries, indices 4 to 8.
            for (size_t i = monkeyLog.size() > 6 ? monkeyLog.size() - 6 : 0; i + 1 < monkeyLog.size(); ++i)
                steps += "\n  earlier: " + monkeyLog[i];
            return steps;
        };
        // Tested here directly so that the message can carry the step, counted from 1, and the way
        // there.
        if (loggedError)
            Fail(fmt::format("the game logged an error at monkey step {} ({}): {}{}", step + 1, action, *loggedError,
                             before()));
        if (std::optional<std::string> disagreement = ListDisagrees())
            Fail(fmt::format("at monkey step {} ({}) {}{}", step + 1, action, *disagreement, before()));
        // A long run by hand says how far it got, so that one stopped early still counts its steps.
        if (options.MonkeySteps && (step + 1) % 250 == 0)
            std::clog << fmt::format("monkey: {} of {} steps\n", step + 1, steps) << std::flush;
    }
}

} // namespace play
