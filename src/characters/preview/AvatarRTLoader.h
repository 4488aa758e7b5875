#pragma once

#include <string_view>
#include <vector>

#include "characters/preview/AvatarRT.h"
#include "characters/preview/AvatarRTReference.h"
#include "framework/kernel/SettingsProviders.h"
#include "framework/kernel/SingleBehaviour.h"

namespace QV::Brel::Core::Avatar {

/// Brings the portrait stage in beside the current scene once, and starts each list's drawing when it is there.
class AvatarRTLoader
    : public JX::FromBrel::Utils::SingleBehaviour<AvatarRTLoader,
                                                  JX::FromBrel::Utils::InSceneAutoCreateSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<AvatarRTLoader>& type);
    static constexpr std::string_view SceneName = "AvatarPreview";

    // Starts the list at once when the stage is loaded; otherwise it waits for the stage, whose load starts now
    // unless it runs already.
    void Load(AvatarRTReference& rtReference);

    bool IsLoading() const { return _isLoading; }
    bool IsLoaded() const { return _isLoaded; }
    AvatarRT* GetAvatarRT() const { return _avatarRT.Get(); }

private:
    void Loaded(engine::Scene& scene);

    bool _isLoading = false;
    bool _isLoaded = false;
    engine::Ref<AvatarRT> _avatarRT;
    std::vector<engine::Ref<AvatarRTReference>> _rtRefList;
};

} // namespace QV::Brel::Core::Avatar
