#pragma once

namespace JX::Shell {

/// A page of the UI that can be shown and hidden.
class IPage {
public:
    virtual ~IPage() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace JX::Shell
