#include "shell/services/hub/HubServiceLut.h"

namespace JX::Shell {

void HubServiceLut::Describe(engine::Type<HubServiceLut>& type) {
    type.Field("_isChineseRegion", &HubServiceLut::_isChineseRegion)
        .Field("_isChineseRegionRuntime", &HubServiceLut::_isChineseRegionRuntime)
        .Field("_isChineseRegionInRuntimeOverride", &HubServiceLut::_isChineseRegionInRuntimeOverride)
        .Field("_appId", &HubServiceLut::_appId)
        .Field("_appSecret", &HubServiceLut::_appSecret)
        .Field("_appId_CN", &HubServiceLut::_appId_CN)
        .Field("_appSecret_CN", &HubServiceLut::_appSecret_CN)
        .Field("EditorEnvID", &HubServiceLut::EditorEnvID)
        .Field("ProductionEnvID", &HubServiceLut::ProductionEnvID);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::HubServiceLut)
