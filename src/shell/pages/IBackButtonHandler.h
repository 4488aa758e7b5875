#pragma once

namespace JX::Shell {

/// Something that answers the back key while it is on top of the back-button stack. Implemented by components.
class IBackButtonHandler {
public:
    virtual ~IBackButtonHandler() = default;
    virtual void OnBackButtonClicked() = 0;
};

} // namespace JX::Shell
