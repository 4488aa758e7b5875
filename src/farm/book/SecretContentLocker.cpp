/*
 * Drives lockers that open on a tap with a white flash. Show puts a locker into one of three
 * states and stores its callbacks; only the waiting state makes the button clickable. A tap in
 * that state runs the click callback, marks the locker Unlocked and starts the flash, at whose
 * peak the locked visuals give way to the unlocked ones. The base class holds the covers, button,
 * hint and tween cache, and each derived class decides what is swapped.
 */
#include "farm/book/SecretContentLocker.h"

#include "engine/reflect/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/vector/VectorSprite.h"
#include "shell/audio/GameAudioLut.h"

namespace MyGame::Farm {

namespace {

void SetAlpha(engine::Image* image, engine::Color color) {
    if (image) image->SetColor(color);
}

// The tween reads and writes the colour through a bare pointer, so it must not run on after the
// image is gone.
engine::TweenHandle FadeTo(engine::Image& image, float alpha, float seconds) {
    engine::Image* target = &image;
    return engine::Tween::Fade([target] { return target->GetColor(); },
                               [target](engine::Color c) { target->SetColor(c); }, alpha, seconds)
        .SetTarget(image);
}

void Activate(const engine::Ref<engine::Entity>& entity, bool on) {
    if (entity) entity->SetActive(on);
}

} // namespace

// Registers the shared fields on a derived type. The body lives in this source file, so only
// Describe methods defined here can instantiate it.
template <class T>
void ContentLockerBase::DescribeLocker(engine::Type<T>& type) {
    type.Field("_lockedIcon", &ContentLockerBase::_lockedIcon)
        .Field("_unlockedIcon", &ContentLockerBase::_unlockedIcon)
        .Field("_iconCover", &ContentLockerBase::_iconCover)
        .Field("_bg", &ContentLockerBase::_bg)
        .Field("_cover", &ContentLockerBase::_cover)
        .Field("_clickButton", &ContentLockerBase::_clickButton)
        .Field("_newBadge", &ContentLockerBase::_newBadge)
        .Field("_hintAnimator", &ContentLockerBase::_hintAnimator);
}

void ContentLockerBase::OnMade() {
    _clickButton->OnClick.Add(this, &ContentLockerBase::OnClicked);
}

void ContentLockerBase::OnDestroy() {
    // The flash's callbacks capture this locker and its covers, so a flash still running has to
    // end with the component.
    _tweenCache.KillAll(false);
}

void ContentLockerBase::BeginShow() {
    SetAlpha(_cover.Get(), engine::Color::Clear());
    SetAlpha(_iconCover.Get(), engine::Color::Clear());
}

// Keeps the button, the badge and the hint animation in step, so a locker never invites a tap that
// its button would refuse.
void ContentLockerBase::SetClickable(bool clickable) {
    _clickButton->SetInteractable(clickable);
    Activate(_newBadge, clickable);
    if (_hintAnimator) _hintAnimator->SetBool(HintFlag, clickable);
}

void ContentLockerBase::PlayFlash(std::function<void()> reveal) {
    // An earlier flash is dropped first; otherwise two sequences would write the same cover
    // colours.
    _tweenCache.KillAll(false);
    // BeginShow leaves the covers black and the fades are given only a target alpha, so the white
    // has to be set here, at alpha 0.
    SetAlpha(_cover.Get(), {1.0f, 1.0f, 1.0f, 0.0f});
    SetAlpha(_iconCover.Get(), {1.0f, 1.0f, 1.0f, 0.0f});
    JX::Shell::GameAudioLut::Play(JX::Shell::UISound::CollectionBook_Unlock);
    engine::Sequence sequence = engine::Tween::NewSequence();
    sequence.SetTarget(*this);
    // With both covers set, they fade in together from 0 to 0.2 s, `reveal` runs, and they fade
    // out together from 0.2 to 1.2 s.
    if (_cover) sequence.Append(FadeTo(*_cover, 1.0f, FlashInSeconds));
    if (_iconCover) sequence.Join(FadeTo(*_iconCover, 1.0f, FlashInSeconds));
    // Without covers, a pause of the same length keeps `reveal` at 0.2 s.
    if (!_cover && !_iconCover) sequence.AppendInterval(FlashInSeconds);
    sequence.AppendCallback(std::move(reveal));
    if (_cover) sequence.Append(FadeTo(*_cover, 0.0f, FlashOutSeconds).SetEase(engine::Ease::OutQuad));
    if (_iconCover) sequence.Join(FadeTo(*_iconCover, 0.0f, FlashOutSeconds).SetEase(engine::Ease::OutQuad));
    _tweenCache.Add(sequence);
}

void SecretContentLocker::Describe(engine::Type<SecretContentLocker>& type) {
    DescribeLocker(type);
    type.Field("_lockImage", &SecretContentLocker::_lockImage)
        .Field("_defaultLock", &SecretContentLocker::_defaultLock)
        .Field("_clickableLock", &SecretContentLocker::_clickableLock)
        .Field("_targetGo", &SecretContentLocker::_targetGo)
        .Field("_lockGo", &SecretContentLocker::_lockGo);
}

// Replaces both callbacks on each call; a tap or the flash takes them out of their members before
// running them, so each runs at most once per Show.
void SecretContentLocker::Show(LockState state, std::function<void()> onClick, std::function<void()> onAfterUnlock) {
    _onClick = std::move(onClick);
    _onAfterUnlock = std::move(onAfterUnlock);
    BeginShow();
    bool clickable = false;
    switch (state) {
    case LockState::Unlocked:
        Activate(_lockedIcon, false);
        Activate(_unlockedIcon, true);
        Activate(_targetGo, true);
        Activate(_lockGo, false);
        break;
    case LockState::WaitingForUnlock:
    case LockState::Locked:
        // The two closed states differ only in the lock sprite and in whether a tap is accepted.
        clickable = state == LockState::WaitingForUnlock;
        Activate(_lockedIcon, true);
        Activate(_unlockedIcon, false);
        Activate(_targetGo, false);
        if (_lockImage) _lockImage->SetSprite(clickable ? _clickableLock.Path() : _defaultLock.Path());
        Activate(_lockGo, true);
        break;
    default: return;
    }
    _state = state;
    SetClickable(clickable);
}

void SecretContentLocker::OnClicked() {
    if (_state != LockState::WaitingForUnlock) return;
    _clickButton->SetInteractable(false);
    // State() still reads WaitingForUnlock while this callback runs, unlike in RewardGiftLocker,
    // which switches its state first.
    if (std::function<void()> onClick = std::exchange(_onClick, nullptr)) onClick();
    Activate(_newBadge, false);
    if (_hintAnimator) _hintAnimator->SetBool(HintFlag, false);
    // The state changes now, but the visuals follow only at the peak of the flash, 0.2 s later.
    _state = LockState::Unlocked;
    PlayFlash([this] {
        Activate(_lockedIcon, false);
        Activate(_unlockedIcon, true);
        Activate(_targetGo, true);
        Activate(_lockGo, false);
        // Runs after the target is switched on, so it can do work that needs active content.
        if (std::function<void()> after = std::exchange(_onAfterUnlock, nullptr)) after();
    });
}

void RewardGiftLocker::Describe(engine::Type<RewardGiftLocker>& type) {
    DescribeLocker(type);
    type.Field("_hasClaimedTextGo", &RewardGiftLocker::_hasClaimedTextGo);
}

void RewardGiftLocker::Show(LockState state, std::function<void()> onClick) {
    _onClick = std::move(onClick);
    BeginShow();
    switch (state) {
    case LockState::Unlocked:
        Activate(_hasClaimedTextGo, true);
        Activate(_lockedIcon, false);
        Activate(_unlockedIcon, true);
        break;
    case LockState::WaitingForUnlock:
    case LockState::Locked:
        Activate(_hasClaimedTextGo, false);
        Activate(_lockedIcon, true);
        Activate(_unlockedIcon, false);
        break;
    default: return;
    }
    _state = state;
    SetClickable(state == LockState::WaitingForUnlock);
}

void RewardGiftLocker::OnClicked() {
    if (_state != LockState::WaitingForUnlock) return;
    // Set before the callback, so a repeated click from inside it would stop at the check above.
    _state = LockState::Unlocked;
    if (std::function<void()> onClick = std::exchange(_onClick, nullptr)) onClick();
    // Swaps the same three entities as the Unlocked case of Show; the two places have to stay in
    // step, or a gift just claimed would look different when shown again.
    PlayFlash([this] {
        Activate(_lockedIcon, false);
        Activate(_unlockedIcon, true);
        Activate(_hasClaimedTextGo, true);
    });
    _clickButton->SetInteractable(false);
    Activate(_newBadge, false);
    if (_hintAnimator) _hintAnimator->SetBool(HintFlag, false);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::SecretContentLocker)
ENGINE_REGISTER(MyGame::Farm::RewardGiftLocker)
