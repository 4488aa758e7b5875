#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace JX::Shell {

/// Reveals a label's text character by character; the markup shows at once, only the visible text is counted.
class RichText_Typewriter : public engine::Component {
public:
    static void Describe(engine::Type<RichText_Typewriter>& type);

    // Shows `startPercent` of the text at once and the rest at `speed` fractions of it a second.
    void Play(std::string text, float startPercent, float speed, std::function<void()> onComplete);
    // Shows the whole text; with `withCallbacks` the completion runs now, without it stays for later.
    void Skip(bool withCallbacks);
    void Pause();
    void Resume();

    bool IsRevealing() const { return static_cast<bool>(m_tween); }
    const std::string& ParsedText() const { return m_parsedText; }

private:
    void OnMade() override;
    void OnDestroy() override;
    void ShowFraction(float fraction);
    void Complete();

    engine::Ref<engine::Text> m_textUI;
    std::string m_parsedText;
    std::function<void()> m_onComplete;
    engine::TweenHandle m_tween;
    float _shown = 0.0f;
};

} // namespace JX::Shell
