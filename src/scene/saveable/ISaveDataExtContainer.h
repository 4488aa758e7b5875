#pragma once

#include <memory>

#include "scene/saveable/SaveData.h"

namespace QV::Brel::Core {

/// A component that supplies the extension of its object's (or area's) save record and takes it back on load.
class ISaveDataExtContainer {
public:
    virtual ~ISaveDataExtContainer() = default;
    virtual std::shared_ptr<SaveDataExt> GetSaveDataExt() = 0;
    virtual void ApplySaveDataExt(const std::shared_ptr<SaveDataExt>& saveDataExt) = 0;
};

} // namespace QV::Brel::Core
