/*
 * Reveals text by tweening a fraction up to 1 and turning it into a number of visible characters.
 * Play starts the tween, ShowFraction applies each step, and Complete or Skip ends it. m_tween
 * also tells whether a reveal is running, so each ending resets it.
 */
#include "shell/guide/dialog/RichText_Typewriter.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Registry.h"
#include "engine/text/Utf8.h"

namespace JX::Shell {

void RichText_Typewriter::Describe(engine::Type<RichText_Typewriter>& type) {
    type.Field("m_textUI", &RichText_Typewriter::m_textUI);
}

void RichText_Typewriter::OnMade() {
    if (!m_textUI) m_textUI = GetComponent<engine::Text>();
}

void RichText_Typewriter::Play(std::string text, float startPercent, float speed, std::function<void()> onComplete) {
    m_textUI->SetText(std::move(text));
    m_onComplete = std::move(onComplete);
    // The layout parses the markup, so the count is of what the player sees.
    m_parsedText = m_textUI->Layout().Text().Plain;
    ShowFraction(startPercent);
    // Killed without completing, or the old tween would fire the callback just stored for the new
    // text.
    m_tween.Kill(false);
    // Speed based, so the time depends on what is left: from 0.2 at speed 0.4 the reveal takes 2
    // seconds.
    m_tween = engine::Tween::To<float>([this] { return _shown; }, [this](float v) { ShowFraction(v); }, 1.0f, speed)
                  .SetSpeedBased()
                  .SetEase(engine::Ease::Linear)
                  .SetTarget(*this)
                  .OnComplete([this] { Complete(); });
}

void RichText_Typewriter::ShowFraction(float fraction) {
    _shown = std::clamp(fraction, 0.0f, 1.0f);
    // Counts characters, not UTF-8 bytes, and rounds down: 10 characters at 0.55 show 5, and the
    // last one appears only at 1.
    const auto length = static_cast<float>(engine::utf8::Length(m_parsedText));
    m_textUI->SetVisibleCharacters(static_cast<int>(std::floor(length * _shown)));
}

void RichText_Typewriter::Complete() {
    m_tween = {};
    // Moved out first: the callback may start the next line on this label.
    if (std::function<void()> callback = std::move(m_onComplete)) callback();
}

void RichText_Typewriter::Skip(bool withCallbacks) {
    m_tween.Kill(false);
    // Reset before the callback runs, so that a line started from it keeps its own tween.
    m_tween = {};
    ShowFraction(1.0f);
    if (withCallbacks)
        if (std::function<void()> callback = std::move(m_onComplete)) callback();
}

void RichText_Typewriter::Pause() {
    if (m_tween) m_tween.Pause();
}

void RichText_Typewriter::Resume() {
    if (m_tween) m_tween.Play();
}

void RichText_Typewriter::OnDestroy() {
    m_tween.Kill(false);
    m_tween = {};
    // Dropped without being called, so a destroyed label reports no completion.
    m_onComplete = nullptr;
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::RichText_Typewriter)
