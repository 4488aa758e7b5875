#pragma once

#include "framework/commands/ICommand.h"

namespace QV::Brel::Core {

class ItemEquipment;

/// A command meant only for worn items; every other executor is passed over.
class ItemEquipmentCommand : public JX::FromBrel::Utils::ICommand {
public:
    void Accept(JX::FromBrel::Utils::ICommandExecutor& target) override;
    virtual void Accept(ItemEquipment& equipment);
};

} // namespace QV::Brel::Core
