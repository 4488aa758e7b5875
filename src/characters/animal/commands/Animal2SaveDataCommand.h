#pragma once

#include <string>

#include "characters/animal/commands/Animal2Command.h"

namespace QV::Brel::Core::Animal2::Commands {

/// Keeps a copy of the character's look in its own record, under a key, unless one is kept there already.
class Animal2SaveDataCommand final : public Animal2Command {
public:
    static constexpr const char* DefaultKey = "_animalCharacterSaveData";
    Animal2SaveDataCommand() = default;
    explicit Animal2SaveDataCommand(std::string key) : AnimalSaveDataKey(std::move(key)) {}
    void ChangeKeyValue(std::string key) { AnimalSaveDataKey = std::move(key); }
    void Accept(Animal& animal) override;
    using Animal2Command::Accept;

    std::string AnimalSaveDataKey = DefaultKey;
};

/// Puts the kept look back on the character and forgets it.
class Animal2ResumeVisualCommand final : public Animal2Command {
public:
    Animal2ResumeVisualCommand() = default;
    explicit Animal2ResumeVisualCommand(std::string key) : AnimalSaveDataKey(std::move(key)) {}
    void ChangeKeyValue(std::string key) { AnimalSaveDataKey = std::move(key); }
    void Accept(Animal& animal) override;
    using Animal2Command::Accept;

    std::string AnimalSaveDataKey = Animal2SaveDataCommand::DefaultKey;
};

} // namespace QV::Brel::Core::Animal2::Commands
