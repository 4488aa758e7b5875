/*
 * Registers two data asset types with the engine's reflection, each declaring its DataAsset base
 * and no fields.
 */
#include "shell/qa/QAToolsLut.h"

#include "engine/reflect/Type.h"

namespace JX::Shell {

void QAToolsLut::Describe(engine::Type<QAToolsLut>& type) {
    type.Base<engine::DataAsset>();
}

void GorbConfig::Describe(engine::Type<GorbConfig>& type) {
    type.Base<engine::DataAsset>();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::QAToolsLut)
ENGINE_REGISTER(JX::Shell::GorbConfig)
