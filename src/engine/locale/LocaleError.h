#pragma once

#include "engine/core/Errors.h"

namespace engine {

/// A string table that cannot be loaded; the message names the file and the key.
class LocaleError : public ContentError {
public:
    using ContentError::ContentError;
};

} // namespace engine
