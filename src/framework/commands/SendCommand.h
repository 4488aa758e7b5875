#pragma once

#include "engine/core/Component.h"
#include "framework/commands/CommandProvider.h"

namespace JX::FromBrel::Utils {

/// Sends its provider's command to the first executor on a target entity.
class SendCommand : public engine::Component {
public:
    static void Describe(engine::Type<SendCommand>& type);

    // Nothing without a provider or an executor on the target.
    void Send(engine::Entity* target);

    engine::Ref<CommandProvider> _provider;
};

} // namespace JX::FromBrel::Utils
