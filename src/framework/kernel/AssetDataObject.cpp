#include "framework/kernel/AssetDataObject.h"

ENGINE_REGISTER(QVFramework::Common::AssetDataObject::TemplateDataObject)
