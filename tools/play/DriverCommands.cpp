/*
 * Carries out one parsed script line: the first word picks a branch, and for expect the second
 * word does too. The allow-error, qa page and start-at lines return early, while the rest go
 * through StartGame and CheckLog first. Gestures then turn targets into pixels with Aim and
 * alternate touch calls with stepped frames, and the expect branches compare the game's state with
 * the line. A mismatch throws StepFailure through Fail, which skips the rest of the branch.
 * Between lines, fingers keeps where held fingers are and counted keeps the last count.
 */
#include "play/DriverState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/time/Clock.h"
#include "engine/host/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "play/Pages.h"
#include "play/Target.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/qa/InGameConsoleManager.h"
#include "shell/qa/TestModeManager.h"

namespace play {

using engine::Vector2;

namespace detail {

double ParseDuration(const std::string& text) {
    if (text.empty()) Fail("a time is missing");
    double scale = 1.0;
    std::string number = text;
    switch (text.back()) {
    case 's': scale = 1.0; break;
    case 'm': scale = 60.0; break;
    case 'h': scale = 3600.0; break;
    case 'd': scale = 86400.0; break;
    default: number += ' ';
    }
    number.pop_back();
    char* end = nullptr;
    double value = std::strtod(number.c_str(), &end);
    // A lone unit such as "s" leaves an empty number, which strtod would read as 0 with end at the
    // very end, so emptiness is tested by itself. The finite test turns away "inf" and "nan",
    // which strtod accepts.
    if (number.empty() || end != number.c_str() + number.size() || !std::isfinite(value) || value < 0.0)
        Fail(fmt::format("'{}' is not a time (like 30s, 10m, 2h or 1d)", text));
    return value * scale;
}

// Accepts 0 to 1,000,000 in decimal. An empty text would otherwise pass as 0, because end then
// points at the terminator. A number too long for strtol comes back as the largest or smallest
// long, so the range test rejects it and the cast to int cannot overflow.
int ParseCount(const std::string& text, const char* what) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0 || value > 1'000'000)
        Fail(fmt::format("'{}' is not a {}", text, what));
    return static_cast<int>(value);
}

} // namespace detail

using namespace detail;

// Needs at least one word in the line, since words[0] is read unchecked. The branches are tried in
// order, so a narrower form of a command has to stand above the general one.
void Driver::State::RunLine(const ScriptLine& line) {
    const std::vector<Word>& words = line.Words;
    const std::string& command = words[0].Text;
    // Both bounds are inclusive and leave out the command word itself: arguments(2, 3, ...)
    // accepts lines of three or four words.
    auto arguments = [&](size_t least, size_t most, const char* form) {
        if (words.size() - 1 < least || words.size() - 1 > most) Fail(fmt::format("usage: {}", form));
    };
    // Without the optional word the finger is 0, the same one that tap-like gestures such as hold
    // and drag use.
    auto finger = [&](size_t index) { return words.size() > index ? ParseCount(words[index].Text, "finger") : 0; };

    if (command == "allow-error") {
        if (line.Rest.empty()) Fail("usage: allow-error TEXT");
        // Takes the whole rest of the line, spaces included, and returns before StartGame, so an
        // error can be announced ahead of the start that logs it.
        allowed.push_back(line.Rest);
        return;
    }
    if (command == "qa" && words.size() == 2 && words[1].Text == "page") {
        // As --qa: the QA page opens at every start from now on, before the game loads.
        if (started) Fail("qa page comes before the game starts");
        qaPage = true;
        return;
    }
    if (command == "start-at") {
        // The device clock at the first start, as local time of the machine's zone, so that a script can place its
        // days around the hours at which the game renews things.
        arguments(1, 1, "start-at yyyy-MM-ddTHH:mm");
        if (started) Fail("start-at comes before the game starts");
        // The text is parsed before the host is touched, so a bad date fails with the present host
        // still in place. The host is then ended and made anew, because the start time is handed
        // over when it is made, and in UTC.
        const engine::TimeZone& zone = engine::Clock::Zone();
        std::optional<engine::DateTime> local = engine::DateTime::Parse(words[1].Text, zone);
        if (!local) Fail(fmt::format("'{}' is not a date and time (like 2027-03-10T09:00)", words[1].Text));
        EndHost();
        MakeHost(local->ToUniversalTime(zone).WithKind(engine::DateTimeKind::Utc));
        return;
    }

    // Everything below needs a running game, so even a line with an unknown command starts it
    // before failing in the last branch. The log is checked here so that an error from the start
    // is met before the command acts.
    StartGame();
    CheckLog();
    if (command == "tap") {
        arguments(1, 1, "tap TARGET");
        // The true is Aim's mustLand, passed where a finger is to go down on the target itself.
        // End points of drags and the two points of a swipe pass false.
        Tap(Aim(words[1], true));
    } else if (command == "hold") {
        arguments(2, 2, "hold TARGET SECONDS");
        Vector2 point = Aim(words[1], true);
        // Parsed before the press, so that a malformed time fails while no finger is down yet.
        double seconds = ParseDuration(words[2].Text);
        host->Press(0, point);
        host->Step(1);
        host->Advance(seconds);
        host->Release(0, point);
        host->Step(1);
    } else if (command == "drag") {
        arguments(2, 3, "drag TARGET TARGET [SECONDS]");
        Vector2 from = Aim(words[1], true);
        Vector2 to = Aim(words[2], false);
        double seconds = words.size() > 3 ? ParseDuration(words[3].Text) : DefaultDragSeconds;
        // One move for each frame of the duration, rounded up: 0.5 s at 0.04 s a frame is 12.5, so
        // 13 moves. The floor of 2 keeps a drag of 0 seconds from becoming a single jump; it moves
        // to the halfway point and then to the end.
        int steps = std::max(2, static_cast<int>(std::ceil(seconds / host->FrameSeconds())));
        host->Press(0, from);
        host->Step(1);
        // Counting from 1 to steps makes the last factor exactly 1, so the finger reaches the end
        // point before it is released there.
        for (int i = 1; i <= steps; ++i) {
            host->Move(0, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            host->Step(1);
        }
        host->Release(0, to);
        host->Step(1);
    } else if (command == "seek") {
        // Swipes a list from the first point to the second until the target shows well inside the screen, then the
        // other way: a card of a long list found wherever the list was left.
        arguments(3, 3, "seek TARGET FROM TO");
        Target target = Target::Parse(words[1]);
        Vector2 from = Aim(words[2], false);
        Vector2 to = Aim(words[3], false);
        const float margin = 120.0f;
        const float width = static_cast<float>(engine::Screen::Width());
        // Looks the target up afresh at each call, since a swipe moves it. Only the horizontal
        // centre counts: on a screen 1280 wide it must lie between 120 and 1160, both excluded.
        auto inView = [&] {
            std::optional<Place> where = Locate(target).Where;
            return where && where->Centre().x > margin && where->Centre().x < width - margin;
        };
        auto swipe = [&](Vector2 start, Vector2 end) {
            int steps = std::max(2, static_cast<int>(std::ceil(DefaultDragSeconds / host->FrameSeconds())));
            host->Press(0, start);
            host->Step(1);
            for (int i = 1; i <= steps; ++i) {
                host->Move(0, Vector2::Lerp(start, end, static_cast<float>(i) / static_cast<float>(steps)));
                host->Step(1);
            }
            host->Release(0, end);
            // Until the list has come to rest.
            host->Step(static_cast<int>(std::ceil(1.0 / host->FrameSeconds())));
            // Checked after each swipe, so that an error ends the search there and not after all
            // the remaining swipes.
            CheckLog();
        };
        // Up to 12 swipes go forward, then up to 24 back: 12 to undo the first way and 12 to reach
        // beyond where the list was left. The view is tested before each swipe, so a target
        // already in view causes none, and the test after both loops covers the last swipe.
        constexpr int SwipesEachWay = 12;
        for (int i = 0; i < SwipesEachWay && !inView(); ++i)
            swipe(from, to);
        for (int i = 0; i < 2 * SwipesEachWay && !inView(); ++i)
            swipe(to, from);
        if (!inView()) Fail(fmt::format("{} did not show on either way along the list", target.Display()));
    } else if (command == "pull") {
        // Out of a list as a finger does it: straight up out of the target, then over to the point, let go there.
        arguments(2, 2, "pull TARGET TARGET");
        Vector2 from = Aim(words[1], true);
        Vector2 to = Aim(words[2], false);
        host->Press(0, from);
        host->Step(1);
        host->Advance(0.1);
        // The offsets are measured from the starting point, not from one another, so the finger
        // climbs by 65, then 50, then 20 pixels. Adding to y goes up because the origin is at the
        // bottom left.
        for (float up : {65.0f, 115.0f, 135.0f}) {
            host->Move(0, from + Vector2{0.0f, up});
            host->Step(1);
        }
        host->Move(0, to);
        host->Step(1);
        host->Advance(0.5);
        host->Release(0, to);
        host->Step(1);
    } else if (command == "press") {
        arguments(1, 2, "press TARGET [FINGER]");
        int id = finger(2);
        if (fingers.contains(id)) Fail(fmt::format("finger {} is down already", id));
        Vector2 point = Aim(words[1], true);
        // The finger stays down when the line ends. Its point is remembered so that later lines
        // can move or release it, and so that a second press of the same finger is refused.
        fingers[id] = point;
        host->Press(id, point);
        host->Step(1);
    } else if (command == "move") {
        arguments(1, 2, "move TARGET [FINGER]");
        int id = finger(2);
        if (!fingers.contains(id)) Fail(fmt::format("finger {} is not down", id));
        Vector2 point = Aim(words[1], false);
        // Keeps the remembered point current, since release names no target and lets go wherever
        // the finger was last put. The move is a single jump, without the steps in between that
        // drag makes.
        fingers[id] = point;
        host->Move(id, point);
        host->Step(1);
    } else if (command == "release") {
        arguments(0, 1, "release [FINGER]");
        int id = finger(1);
        auto held = fingers.find(id);
        if (held == fingers.end()) Fail(fmt::format("finger {} is not down", id));
        // The stored point is read before the entry is erased, as erasing makes the iterator
        // invalid.
        host->Release(id, held->second);
        fingers.erase(held);
        host->Step(1);
    } else if (command == "key") {
        arguments(1, 1, "key NAME");
        Key(words[1].Text);
    } else if (command == "type") {
        if (line.Rest.empty()) Fail("usage: type TEXT");
        host->Type(line.Rest);
        host->Step(1);
    } else if (command == "wait") {
        arguments(1, 1, "wait SECONDS");
        host->Advance(ParseDuration(words[1].Text));
    } else if (command == "until") {
        arguments(1, 1, "until TARGET");
        Target target = Target::Parse(words[1]);
        // The limit becomes a number of frames, rounded up. The target is looked for before the
        // first step, so one that already shows costs no game time, and once more after the last
        // step before the line fails.
        int frames = static_cast<int>(std::ceil(UntilLimit / host->FrameSeconds()));
        for (int i = 0; !Locate(target).Where; ++i) {
            if (i >= frames) Fail(fmt::format("{} did not show within {} s", target.Display(), UntilLimit));
            host->Step(1);
            CheckLog();
        }
    } else if (command == "away") {
        arguments(1, 1, "away TIME");
        // Held fingers are forgotten before the pause, so afterwards move and release fail for
        // them until a new press.
        fingers.clear();
        host->Away(ParseDuration(words[1].Text));
        host->Step(1);
    } else if (command == "restart") {
        arguments(0, 1, "restart [TIME]");
        Restart(words.size() > 1 ? ParseDuration(words[1].Text) : 0.0);
    } else if (command == "open") {
        // Pages whose way in runs through pages not built yet; the argument is a title, a text or a guide message.
        arguments(1, 2, "open PAGE [ARGUMENT]");
        std::string argument = words.size() > 2 ? words[2].Text : "";
        // OpenPage answers with the reason it could not open the page; an empty answer means
        // success.
        if (std::string why = OpenPage(words[1].Text, argument); !why.empty()) Fail(why);
        host->Step(1);
    } else if (command == "console") {
        // Typed into the console's line and sent, as a tester would; the console must be open.
        if (line.Rest.empty()) Fail("usage: console LINE");
        if (!JX::Shell::InGameConsoleManager::HasInstance())
            Fail("the console is not open: start with qa page, then switch it on");
        // The input's path is wrapped in a Word so that it goes through Aim like a target from the
        // script. The tap comes before the typing to put the cursor in the line, and Return comes
        // last to send it.
        Tap(Aim(Word{std::string(ConsoleInput)}, true));
        host->Type(line.Rest);
        host->Step(1);
        Key("Return");
    } else if (command == "qa") {
        // The QA page's switches, which a tester sets before the game loads; they hold until the process ends.
        arguments(1, 1, "qa ignore-guide | qa page");
        // The two-word form "qa page" was handled before the start, so ignore-guide is the one
        // switch accepted here.
        if (words[1].Text != "ignore-guide") Fail(fmt::format("no QA switch is called {}", words[1].Text));
        JX::Shell::TestModeManager::IgnoreGuide = true;
    } else if (command == "to-farm") {
        arguments(0, 0, "to-farm");
        ToFarm();
    } else if (command == "record") {
        arguments(0, 0, "record");
        Out() << RecordJson(true) << "\n";
        Out().flush();
    } else if (command == "expect" && words.size() > 1 && words[1].Text == "count") {
        arguments(1, 1, "expect count");
        if (!counted) Fail("nothing has been counted yet: count comes first");
        std::map<std::string, int> now = Holdings();
        std::vector<std::string> changes;
        // This loop finds things that changed or vanished, a missing one counting as 0; the next
        // finds things that are new. With wood 5 before and only milk 1 now, the message lists
        // "wood 5 -> 0, milk 0 -> 1".
        for (const auto& [what, before] : *counted)
            if (int after = now.contains(what) ? now.at(what) : 0; after != before)
                changes.push_back(fmt::format("{} {} -> {}", what, before, after));
        for (const auto& [what, after] : now)
            if (!counted->contains(what)) changes.push_back(fmt::format("{} 0 -> {}", what, after));
        if (!changes.empty()) Fail(fmt::format("the player's things changed: {}", fmt::join(changes, ", ")));
    } else if (command == "expect" && words.size() > 1 && words[1].Text == "record") {
        ExpectRecord(words);
    } else if (command == "expect" && words.size() > 1 && words[1].Text == "scene") {
        arguments(2, 2, "expect scene NAME");
        const std::string& active = engine::SceneManager::Active().Name();
        if (active != words[2].Text) Fail(fmt::format("the scene is {}, not {}", active, words[2].Text));
    } else if (command == "expect" && words.size() > 1 && words[1].Text == "sound") {
        // The game's own mix: music and sounds both up, or both silenced (as while an ad plays).
        arguments(2, 2, "expect sound on|off");
        if (words[2].Text != "on" && words[2].Text != "off") Fail("usage: expect sound on|off");
        std::shared_ptr<engine::AudioMixer> mixer = JX::Shell::GameAudioLut::AudioMixer();
        if (!mixer) Fail("the game has no sound mix yet");
        const float music = mixer->Get(JX::Shell::GameAudioLut::MusicVolume);
        const float sound = mixer->Get(JX::Shell::GameAudioLut::SoundVolume);
        const float silent = JX::Shell::GameAudioLut::MinVolume;
        // A half-silenced mix is neither on nor off: with the music at the minimum and the sounds
        // above it, both expectations fail.
        const bool on = music > silent && sound > silent;
        const bool off = music <= silent && sound <= silent;
        if (words[2].Text == "on" ? !on : !off)
            Fail(fmt::format("the music is at {} dB and the sounds at {} dB", music, sound));
    } else if (command == "expect" && words.size() > 1 && words[1].Text == "text") {
        // What a label, or the first label inside, shows: as an inventory count on its card.
        arguments(3, 3, "expect text TARGET \"TEXT\"");
        Target target = Target::Parse(words[2]);
        Found found = Locate(target);
        auto text = found.Entity ? found.Entity->GetComponentInChildren<engine::Text>() : nullptr;
        if (!text) Fail(fmt::format("{} shows no text", target.Display()));
        // The whole value must match exactly, unlike expect console, which is content with a part
        // of a line.
        if (text->Value() != words[3].Text)
            Fail(fmt::format("{} shows \"{}\", not \"{}\"", target.Display(), text->Value(), words[3].Text));
    } else if (command == "expect" && words.size() > 1 && words[1].Text == "console") {
        // A line that the console shows holds the text: a command's answer, or a line of the log.
        arguments(2, 2, "expect console \"TEXT\"");
        if (!JX::Shell::InGameConsoleManager::HasInstance()) Fail("the console is not open");
        const auto& lines = JX::Shell::InGameConsoleManager::Instance()->Lines();
        bool shown = std::any_of(lines.begin(), lines.end(), [&](const std::string& each) {
            return each.find(words[2].Text) != std::string::npos;
        });
        if (!shown)
            Fail(fmt::format("the console shows no line with \"{}\"; its last is \"{}\"", words[2].Text,
                             lines.empty() ? "" : lines.back()));
    } else if (command == "expect" && words.size() > 1 && words[1].Text == "colour") {
        // The tint of a picture, or of the first picture inside, near enough to the eye: as food browned by cooking.
        arguments(3, 3, "expect colour TARGET RRGGBB");
        Target target = Target::Parse(words[2]);
        Found found = Locate(target);
        auto renderer = found.Entity ? found.Entity->GetComponentInChildren<engine::Renderer>() : nullptr;
        if (!renderer) Fail(fmt::format("{} shows no picture", target.Display()));
        std::optional<engine::Color> wanted = engine::Color::FromHex(words[3].Text);
        if (!wanted) Fail(fmt::format("'{}' is not a colour (like C08040)", words[3].Text));
        const engine::Color shown = renderer->GetColor();
        // The tolerance holds for red, green and blue separately, and alpha is not compared.
        // Against a wanted C0, which is 192, a shown 197 passes and 203 fails.
        constexpr float Near = 8.0f / 255.0f;
        if (std::abs(shown.r - wanted->r) > Near || std::abs(shown.g - wanted->g) > Near ||
            std::abs(shown.b - wanted->b) > Near)
            Fail(fmt::format("{} is tinted {}, not {}", target.Display(), shown.ToHex(), words[3].Text));
    } else if (command == "expect" && words.size() > 1 && words[1].Text == "at") {
        // Where a piece stands: some object of this name shows over the pixel.
        arguments(3, 3, "expect at X,Y NAME");
        Target pixel = Target::Parse(words[2]);
        if (pixel.Type != Target::Kind::Pixel) Fail(fmt::format("'{}' is not a pixel (like 640,360)", words[2].Text));
        if (!ShowsAt(words[3].Text, pixel.Pixel))
            Fail(fmt::format("no {} shows at {}", words[3].Text, pixel.Display()));
    } else if (command == "expect") {
        // A bare "expect" also ends up here, because the branches above test the number of words
        // before reading the second, and it gets the usage message.
        arguments(2, 2, "expect visible TARGET, expect hidden TARGET, expect scene NAME or expect sound on|off");
        Target target = Target::Parse(words[2]);
        bool shown = Locate(target).Where.has_value();
        if (words[1].Text == "visible") {
            if (!shown) Fail(fmt::format("{} is not visible", target.Display()));
        } else if (words[1].Text == "hidden") {
            if (shown) Fail(fmt::format("{} is visible", target.Display()));
        } else {
            Fail(fmt::format("expect what? '{}' is not visible, hidden or record", words[1].Text));
        }
    } else if (command == "tree") {
        arguments(0, 0, "tree");
        Tree();
    } else if (command == "shot") {
        arguments(1, 1, "shot FILE.png");
        host->Screenshot(words[1].Text);
    } else if (command == "back-to-farm") {
        arguments(0, 0, "back-to-farm");
        BackToFarm();
    } else if (command == "count") {
        arguments(0, 0, "count");
        // Replaces any earlier count. Comparing does not renew it, so several expect count lines
        // measure against the same moment.
        counted = Holdings();
    } else if (command == "monkey") {
        arguments(1, 1, "monkey STEPS");
        int steps = ParseCount(words[1].Text, "number of steps");
        // A step count from the options wins over the script's, but the script's number must still
        // parse.
        Monkey(options.MonkeySteps.value_or(steps));
    } else {
        Fail(fmt::format("no command is called {}", command));
    }
}

} // namespace play
