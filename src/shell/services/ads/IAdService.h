#pragma once

#include "shell/services/ads/AdsType.h"

namespace JX::Shell {

/// An ad network behind the game's ad facade.
class IAdService {
public:
    virtual ~IAdService() = default;

    virtual bool HasInitialized() const = 0;
    virtual bool CanShowAd(AdsType type) const = 0;
    virtual void Load(AdsType type, AdLoadCallback callback) = 0;
    virtual void Show(AdsType type, AdShowCallback callback) = 0;
};

} // namespace JX::Shell
