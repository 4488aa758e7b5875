#pragma once

#include "shell/services/ads/AdsType.h"

namespace JX::Shell {

/// One kind of ad of a network: loads one ad ahead and shows it.
class IAdUnit {
public:
    virtual ~IAdUnit() = default;

    virtual bool CanShowAd() const = 0;
    // `callback` may be empty.
    virtual void Load(AdLoadCallback callback) = 0;
    virtual void Show(AdShowCallback callback) = 0;
};

} // namespace JX::Shell
