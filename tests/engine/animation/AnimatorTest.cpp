/*
 * Plays animation clips and a controller, all written as JSON text below, through the engine's
 * Animator and its older Animation component. SetUp points AnimationClip at the in-memory clip
 * table and collects error messages from the log, so a test can count them. Frames advances time
 * in steps of 0.1 seconds, and the expected positions, angles and fades follow from that step and
 * the clips' keys. Changing a key, a duration or the step therefore changes the numbers the tests
 * expect.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Json.h"

namespace engine::tests {
namespace {

/// Stands in for a renderer: a colour and a sprite name that clips drive.
class Tinted : public Component {
public:
    // Stays empty because no test reads this component's fields from JSON; clips reach them
    // through the properties registered below.
    static void Describe(Type<Tinted>&) {}
    Color color = Color::White();
    std::string sprite;
};

// The transparent comparator lets find take a string_view without building a string. In the walk,
// x is 10 times the time in seconds and the arm's angle 90 times; alpha and the sprite switch at
// 0.5 s.
const std::map<std::string, std::string, std::less<>> clips = {
    {"anim/idle", R"({"loop": true, "curves": [{"path": "position.x", "keys": [[0, 0], [1, 0]]}]})"},
    {"anim/walk", R"({
        // Walks ten units a loop and swings the arm.
        "loop": true,
        "curves": [
            {"path": "position.x", "interpolation": "linear", "keys": [[0, 0], [1, 10]]},
            {"path": "Body/Arm:rotation.z", "interpolation": "linear", "keys": [[0, 0], {"time": 1, "value": 90}]},
            {"path": "color.a", "interpolation": "step", "keys": [[0, 1], [0.5, 0.25]]}
        ],
        "sprites": [{"path": "Body:sprite", "keys": [{"time": 0, "sprite": "walk1"}, {"time": 0.5, "sprite": "walk2"}]}]
    })"},
    {"anim/jump",
     R"({"length": 0.5, "curves": [{"path": "position.y", "keys": [[0, 0], [0.25, 2, 0, 0], [0.5, 0]]}]})"},
};

// Returns a value only so that a static variable's initializer can call it.
bool RegisterTestProperties() {
    AnimatedProperties::RegisterFloat("color", {"r", "g", "b", "a"},
                                      [](Entity& entity, int index) -> std::optional<FloatChannel> {
                                          Ref<Tinted> tinted = entity.GetComponent<Tinted>();
                                          // An entity without the component offers no channel to
                                          // drive.
                                          if (!tinted) return std::nullopt;
                                          // The order must match the component names given above:
                                          // index 3, "a", picks the alpha.
                                          float Color::*parts[] = {&Color::r, &Color::g, &Color::b, &Color::a};
                                          float Color::*part = parts[index];
                                          // Both lambdas outlive this call, so they capture the
                                          // reference and the member pointer by value.
                                          return FloatChannel{[tinted, part] { return tinted->color.*part; },
                                                              [tinted, part](float v) { tinted->color.*part = v; }};
                                      });
    AnimatedProperties::RegisterSprite("sprite", [](Entity& entity) -> std::function<void(const std::string&)> {
        Ref<Tinted> tinted = entity.GetComponent<Tinted>();
        // An empty function plays the same part here as nullopt does for the colour.
        if (!tinted) return {};
        return [tinted](const std::string& name) { tinted->sprite = name; };
    });
    return true;
}

} // namespace
} // namespace engine::tests

// The macro stands at global scope, so the namespaces close before it and open again after it.
ENGINE_REGISTER(engine::tests::Tinted)

namespace engine::tests {
namespace {

// The transition to Jump has no "from", so it can start in any state. The one out of Jump has no
// condition and waits for exit time 1, the end of the clip at 0.5 s.
const char* const controller = R"({
    "parameters": [{"name": "walking", "type": "bool"}, {"name": "jump", "type": "trigger"},
                   {"name": "speed", "type": "float", "value": 1}],
    "layers": [{
        "name": "Base",
        "states": [{"name": "Idle", "clip": "anim/idle"}, {"name": "Walk", "clip": "anim/walk"},
                   {"name": "Jump", "clip": "anim/jump"}],
        "transitions": [
            {"from": "Idle", "to": "Walk", "duration": 0.2,
             "conditions": [{"parameter": "walking", "mode": "if"}]},
            {"from": "Walk", "to": "Idle", "duration": 0,
             "conditions": [{"parameter": "walking", "mode": "ifNot"}]},
            {"to": "Jump", "duration": 0, "conditions": [{"parameter": "jump"}]},
            {"from": "Jump", "to": "Idle", "duration": 0, "exitTime": 1}
        ]
    }]
})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs for each test, but the static makes the registration happen once in the whole
        // program.
        static const bool registered = RegisterTestProperties();
        (void)registered;
        Runtime::Reset();
        // Captures nothing and reads a table that lives as long as the program, so it does not
        // depend on the fixture. An unknown path yields nullopt.
        AnimationClip::SetSource([](std::string_view path) -> std::optional<std::string> {
            auto found = clips.find(path);
            if (found == clips.end()) return std::nullopt;
            return found->second;
        });
        // Captures the fixture itself, so TearDown must remove the listener before the fixture is
        // destroyed.
        _log = Log::AddListener([this](const LogMessage& m) {
            if (m.level == LogLevel::Error) errors.push_back(std::string(m.text));
        });
    }
    void TearDown() override {
        Log::RemoveListener(_log);
        Runtime::Reset();
    }
    // A walker with a body and an arm, and an animator read from content.
    Entity& MakeWalker() {
        Entity& walker = Entity::Create("walker");
        // Kept inactive until the children and the animator's fields are in place, so that the
        // animator does not wake up half built.
        walker.SetActive(false);
        walker.AddComponent<Tinted>();
        Entity& body = Entity::Create("Body", &walker);
        // The walk drives "Body:sprite", so the body needs a sprite of its own; the arm only turns
        // and needs no more than its transform.
        body.AddComponent<Tinted>();
        Entity::Create("Arm", &body);
        Animator& animator = walker.AddComponent<Animator>();
        Json::ReadText(controller, "content/templates/Walker.json",
                       [&](Reader& r) { Registry::Of<Animator>().ReadFields(r, &animator); });
        walker.SetActive(true);
        return walker;
    }
    // Four frames are 0.4 s of game time, before any animator speed is applied.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Runtime::Frame(0.1);
    }

    std::vector<std::string> errors;

private:
    int _log = 0;
};

TEST_F(AnimatorTest, ClipsReadStrictlyAndNameTheirPlace) {
    AnimationClip walk = AnimationClip::Parse(clips.at("anim/walk"), "anim/walk");
    // The walk states no length, so it comes from the last key, at 1 s.
    EXPECT_EQ(walk.length, 1.0f);
    EXPECT_EQ(walk.curves[1].path.entity, "Body/Arm");
    // Components count from zero, so z is 2.
    EXPECT_EQ(walk.curves[1].path.component, 2);
    EXPECT_EQ(walk.curves[0].curve.Evaluate(0.25f), 2.5f);
    // A step curve holds the value of the last key passed: from 0.5 s on, that is 0.25.
    EXPECT_EQ(walk.curves[2].curve.Evaluate(0.75f), 0.25f);
    AnimationClip jump = AnimationClip::Parse(clips.at("anim/jump"), "anim/jump");
    // 0.125 s is midway between the keys at 0 and 0.25 s, so the height is half of 2.
    EXPECT_NEAR(jump.curves[0].curve.Evaluate(0.125f), 1.0f, 1e-5f) << "flat tangents ease in and out";

    struct Case {
        const char* json;
        const char* error;
    };
    // Each text holds one mistake. The expected message gives the clip's name, the place in the
    // JSON with indices from zero, and the reason.
    const Case cases[] = {
        {R"({"curves": [{"path": "Body:colour.a", "keys": [[0, 1]]}]})",
         "anim/bad: /curves/0/path: \"Body:colour.a\" names no animatable property"},
        {R"({"curves": [{"path": "position.w", "keys": [[0, 1]]}]})",
         "anim/bad: /curves/0/path: \"position.w\": position has no component \"w\""},
        {R"({"curves": [{"path": "position.x", "keys": [[0, 1], [0]]}]})",
         "anim/bad: /curves/0/keys/1: a key is [time, value] or [time, value, in, out]"},
        {R"({"curves": [{"path": "position.x", "keys": [[0.5, 1], [0.2, 0]]}]})",
         "anim/bad: /curves/0/keys/1: keys are in increasing time"},
        {R"({"curves": [{"path": "position.x", "keys": [{"time": 0, "valeu": 1}]}]})",
         "anim/bad: /curves/0/keys/0/valeu: a key has no field \"valeu\""},
        {R"({"lenght": 2})", "anim/bad: /lenght: AnimationClip has no such field"},
        {R"({"curves": [{"path": "position", "keys": [[0, 1]]}]})",
         "anim/bad: /curves/0/path: \"position\" needs a component"},
    };
    for (const Case& c : cases) {
        try {
            AnimationClip::Parse(c.json, "anim/bad");
            // Reached only when Parse returns normally; an exception of another type passes the
            // catch below and fails the test as well.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const ContentError& error) {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
    }
}

TEST_F(AnimatorTest, ParametersMoveBetweenStatesWithCrossFade) {
    Entity& walker = MakeWalker();
    Animator& animator = *walker.GetComponent<Animator>();
    Transform& transform = walker.GetTransform();
    Entity& arm = *walker.Find("Body/Arm");
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(transform.LocalPosition().x, 0.0f);

    animator.SetBool("walking", true);
    Frames(1);
    EXPECT_TRUE(animator.IsInTransition());
    // Half-way through the fade: half of the walk's 1.0 at 0.1 s.
    EXPECT_NEAR(transform.LocalPosition().x, 0.5f, 1e-4f);
    // The fade of 0.2 s is now over. The walk's clock has been running since the fade began, so x
    // is 10 * 0.2 = 2.
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Walk"));
    EXPECT_NEAR(transform.LocalPosition().x, 2.0f, 1e-4f);
    Frames(4); // 0.6 s into the walk
    // 0.6 of the swing to 90 degrees is 54; alpha and the sprite passed their switch at 0.5 s.
    EXPECT_NEAR(arm.GetTransform().LocalEulerAngles().z, 54.0f, 1e-2f);
    EXPECT_EQ(walker.GetComponent<Tinted>()->color.a, 0.25f);
    EXPECT_EQ(walker.Find("Body")->GetComponent<Tinted>()->sprite, "walk2");

    // A trigger from any state is spent by the transition it takes.
    animator.SetTrigger("jump");
    // One frame is enough, as this transition has a duration of 0.
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Jump"));
    // 0.6 s outlasts the 0.5 s jump. "walking" is still true, so Idle will fade on to Walk; many
    // more frames here would end in another state.
    Frames(6);
    EXPECT_TRUE(animator.IsInState("Idle")) << "the jump leaves at its end";

    animator.Play("Walk", 0, 0.5f);
    // Play sets the time at once, before any frame has run.
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-6f);
    animator.SetSpeed(2.0f);
    // At double speed a frame adds 0.2 s to a clip one second long: 0.5 becomes 0.7, and x becomes
    // 7.
    Frames(1);
    EXPECT_NEAR(animator.NormalizedTime(), 0.7f, 1e-5f);
    EXPECT_NEAR(transform.LocalPosition().x, 7.0f, 1e-4f);
    // The log must be empty here, so that the two errors counted below can only come from the next
    // two calls.
    EXPECT_TRUE(errors.empty());

    // "walking" is a bool, so setting it as a float is the wrong kind; "nothing" is not in the
    // controller.
    animator.SetFloat("walking", 1.0f);
    animator.SetTrigger("nothing");
    EXPECT_EQ(errors.size(), 2u) << "a wrong kind or an unknown parameter is an error";
}

TEST_F(AnimatorTest, LegacyAnimationPlaysNamedClips) {
    Entity& entity = Entity::Create("hopper");
    entity.SetActive(false);
    Animation& animation = entity.AddComponent<Animation>();
    // With automatic play off, activating the entity starts nothing, and the first Play below is
    // what begins the motion.
    Json::ReadText(R"({"clips": [{"name": "hop", "clip": "anim/jump"}, {"name": "walk", "clip": "anim/walk"}],
                                 "playAutomatically": false})",
                   "content/templates/Hopper.json",
                   [&](Reader& r) { Registry::Of<Animation>().ReadFields(r, &animation); });
    entity.SetActive(true);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_TRUE(animation.Play("hop"));
    // 0.2 s is just short of the top of the jump, 2 units at 0.25 s, so y is well above 1.
    Frames(2);
    EXPECT_TRUE(animation.IsPlaying("hop"));
    EXPECT_GT(entity.GetTransform().LocalPosition().y, 1.0f);
    // 0.6 s in all passes the clip's end at 0.5 s; the entity is left at the last key's height of
    // 0.
    Frames(4);
    EXPECT_FALSE(animation.IsPlaying()) << "a clip that does not loop ends";
    EXPECT_EQ(entity.GetTransform().LocalPosition().y, 0.0f);
    // An unlisted name returns false and logs one error, the only one so far in this test.
    EXPECT_FALSE(animation.Play("swim"));
    EXPECT_EQ(errors.size(), 1u);
    animation.Play("walk");
    Frames(3);
    animation.Stop();
    // Read after Stop, then compared exactly: once stopped, the clip must no longer write the
    // position, nor put it back to the start.
    float x = entity.GetTransform().LocalPosition().x;
    Frames(2);
    EXPECT_EQ(entity.GetTransform().LocalPosition().x, x);
}

} // namespace
} // namespace engine::tests
