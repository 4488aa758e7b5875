#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "framework/kernel/SingleBehaviour.h"
#include "shell/rating/BrelRatingData.h"

namespace JX::Shell {

/// One star of a rating prompt: the button and what lights while it is chosen.
struct RatingStar {
    static void Describe(engine::Type<RatingStar>& type);

    engine::Ref<engine::Button> StarButton;
    engine::Ref<engine::Entity> Fill;
};

/// The game's own five-star prompt, for when the player leaves a scene: at most once in 30 days, never in the first
/// session, only after enough play, and only until five stars were given; only five stars ask for the store's rating.
class BrelRatingWindow
    : public FromBrel::Utils::SingleBehaviour<
          BrelRatingWindow, FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<BrelRatingWindow>> {
public:
    static void Describe(engine::Type<BrelRatingWindow>& type);

    static constexpr std::string_view ClassName = "BrelRatingWindow";
    static constexpr std::string_view BrelRatingDataKey = "BrelRatingData";
    static constexpr std::string_view TriggerShow = "Show";

    enum class TriggerWhen { LeaveScene = 0 };

    // Opens the prompt when the rule holds; never on the Android platforms.
    static bool TryToShow(TriggerWhen when);
    // The leave-scene rule over the record and the facts it is asked with.
    static bool LeaveSceneRule(const BrelRatingData& data, bool isFirstSession, engine::DateTime localNow,
                               bool playedTimeEnough);

    static BrelRatingData GetBrelRatingData();
    static void SaveData(const BrelRatingData& data);
    static const BrelRatingData& Loaded() { return _brelRating; }

    void PopOutRatingWindow();
    void OnClickStar(int value);
    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleAppEscape() { Close(); }
    static std::string Facts(const BrelRatingData& data);

    std::vector<RatingStar> _stars;
    engine::Ref<engine::Animator> _popupAnimator;
    bool _isInteractable = true;
    static inline BrelRatingData _brelRating;
};

} // namespace JX::Shell
