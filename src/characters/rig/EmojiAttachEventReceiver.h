#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/kernel/CustomEventHandler.h"

namespace QV::Brel::Core::Avatar {

/// Hears one named graph event on its entity while enabled and passes its first argument, a text, on.
class EmojiEventReceiverBase : public engine::Component {
public:
    bool IsListening() const { return _registration != 0; }

protected:
    virtual std::string_view EventName() const = 0;
    virtual void Forward(const std::string& key) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<JX::FromBrel::VisualScripting::EventData> _eventData;
    int _registration = 0;
};

/// Passes the graphs' "emoji on the face" events to the character's reactions.
class EmojiAttachEventReceiver : public EmojiEventReceiverBase {
public:
    static void Describe(engine::Type<EmojiAttachEventReceiver>& type);
    engine::Event<const std::string&> OnEmojiAttaching;

private:
    std::string_view EventName() const override;
    void Forward(const std::string& key) override { OnEmojiAttaching.Raise(key); }
};

/// Passes the graphs' "play an emoji pose" events to the character's reactions.
class EmojiPoseAttachEventReceiver : public EmojiEventReceiverBase {
public:
    static void Describe(engine::Type<EmojiPoseAttachEventReceiver>& type);
    engine::Event<const std::string&> OnEmojiPoseAttaching;

private:
    std::string_view EventName() const override;
    void Forward(const std::string& key) override { OnEmojiPoseAttaching.Raise(key); }
};

} // namespace QV::Brel::Core::Avatar
