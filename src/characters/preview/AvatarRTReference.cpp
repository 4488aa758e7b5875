/*
 * Queues draws for an atlas and plays them back in order from a single coroutine hosted by this
 * component. Portrait cells are taken from the atlas and given back through here, while each
 * queued command shares ownership of its cell. Draws can be queued before the stage exists,
 * because nothing reads the queue until StartRenderRoutine is called.
 */
#include "characters/preview/AvatarRTReference.h"

#include "characters/preview/AvatarRT.h"
#include "engine/async/Waits.h"

namespace QV::Brel::Core::Avatar {

void AvatarRTReference::Describe(engine::Type<AvatarRTReference>& type) {
    type.Field("_rtObject", &AvatarRTReference::_rtObject);
}

std::shared_ptr<RTObject::Fragment> AvatarRTReference::GetFragment() {
    return _rtObject ? _rtObject->Alloc() : nullptr;
}

void AvatarRTReference::Release(const std::shared_ptr<RTObject::Fragment>& fragment) {
    if (_rtObject) _rtObject->Release(fragment);
}

std::shared_ptr<engine::RenderTexture> AvatarRTReference::GetTexture(const RTObject::Fragment& fragment) const {
    return _rtObject ? _rtObject->GetRenderTexture(fragment) : nullptr;
}

engine::Rect AvatarRTReference::GetUV(const RTObject::Fragment& fragment) const {
    return _rtObject ? _rtObject->GetUV(fragment) : engine::Rect{};
}

void AvatarRTReference::DrawEquipmentDeferred(std::shared_ptr<RTObject::Fragment> fragment,
                                              AvatarVisualDefinitionType type, std::string_view name) {
    // The null Data is what marks a command as equipment; RenderRoutine branches on it.
    _commands.push_back({nullptr, nullptr, type, std::string(name), std::move(fragment)});
}

void AvatarRTReference::DrawAvatarCharacterDeferred(std::shared_ptr<RTObject::Fragment> fragment,
                                                    const AvatarCharacterData& characterData,
                                                    AvatarVisualDefinitionType type, std::string_view name) {
    auto data = std::make_shared<AvatarCharacterData>();
    data->CopyFrom(characterData);
    _commands.push_back({std::move(data), nullptr, type, std::string(name), std::move(fragment)});
}

void AvatarRTReference::DrawAvatarCharacterDeferred(std::shared_ptr<RTObject::Fragment> fragment,
                                                    const AvatarCharacterData& characterData,
                                                    const AvatarAccessoryPresetsData& accessoryPresetsData) {
    auto data = std::make_shared<AvatarCharacterData>();
    data->CopyFrom(characterData);
    auto presets = std::make_shared<AvatarAccessoryPresetsData>();
    presets->CopyFrom(accessoryPresetsData);
    // A command with PresetsData takes the presets overload in RenderRoutine, which reads neither
    // kind nor name, so these stay None and empty.
    _commands.push_back(
        {std::move(data), std::move(presets), AvatarVisualDefinitionType::None, {}, std::move(fragment)});
}

// A command that RenderRoutine has already taken off the queue is not stopped, and cells handed
// out stay valid, since the atlas clears only pixels.
void AvatarRTReference::Clear() {
    _commands.clear();
    if (_rtObject) _rtObject->Clear();
}

void AvatarRTReference::StartRenderRoutine(AvatarRT& avatarRT) {
    // The stage is replaced on each call, but a running coroutine is kept: a second one would take
    // commands from the same queue and break their order.
    _avatarRT = engine::Ref<AvatarRT>(&avatarRT);
    if (!_routine.IsRunning()) _routine = engine::StartRoutine(*this, RenderRoutine());
}

engine::Routine AvatarRTReference::RenderRoutine() {
    for (;;) {
        while (_commands.empty())
            co_await engine::NextFrame();
        // The flush: equipment draws share a frame, each character draw takes frames of its own.
        while (!_commands.empty()) {
            // The command is moved out before any wait, because the queue can grow or be cleared
            // while a character draw is suspended and a reference into it would not survive.
            Command command = std::move(_commands.front());
            _commands.pop_front();
            // Validity is tested at the command's turn, not when it was queued: a cell that is not
            // handed out at this moment costs no draw.
            if (!command.Fragment || !command.Fragment->IsValid || !_rtObject || !_avatarRT) continue;
            if (!command.Data) {
                _avatarRT->DrawEquipment(*_rtObject, *command.Fragment, command.VisualDefinitionType,
                                         command.DefinitionName);
                continue;
            }
            engine::Routine draw =
                command.PresetsData
                    ? _avatarRT->DrawAvatarCharacterRoutine(_rtObject.Shared(), command.Fragment, command.Data,
                                                            command.PresetsData)
                    : _avatarRT->DrawAvatarCharacterRoutine(_rtObject.Shared(), command.Fragment, command.Data,
                                                            command.VisualDefinitionType, command.DefinitionName);
            // Hosted by the stage, so that it ends with it.
            engine::RoutineHandle running = engine::StartRoutine(*_avatarRT, std::move(draw));
            try {
                // Waiting for the draw to end keeps the queue order, as no later command is taken
                // up before it.
                co_await running.AsTask();
            } catch (const engine::TaskCanceled&) {
                // The stage went away mid-draw; the next commands find no stage.
            }
        }
    }
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarRTReference)
