#pragma once

#include <string>

#include "characters/commands/AvatarCommand.h"
#include "characters/look/AvatarCharacterData.h"
#include "characters/look/AvatarEnums.h"

namespace QV::Brel::Core::Avatar::Commands {

/// Puts on the hat or the glasses of that name; other kinds change nothing.
class AvatarChangeAccessory : public AvatarCommand {
public:
    using AvatarCommand::Accept;
    static AvatarChangeAccessory& GetStatic(AvatarVisualDefinitionType type, std::string name);
    void Accept(AvatarAccessoryPresets& presets) override;

private:
    AvatarVisualDefinitionType _type = AvatarVisualDefinitionType::None;
    std::string _name;
};

/// Changes one part of the look by its kind and name: a face shape, the hair, a piece of clothing or a colour.
class AvatarChangeVisual : public AvatarCommand {
public:
    using AvatarCommand::Accept;
    AvatarChangeVisual() = default;
    AvatarChangeVisual(AvatarVisualDefinitionType type, std::string name);
    // Clears the colour fields.
    static AvatarChangeVisual& GetStatic(AvatarVisualDefinitionType type, std::string name);
    // A colour with its density, which replaces the stored one.
    static AvatarChangeVisual& GetStaticForColor(std::string colorName, float density);

    void Accept(AvatarHead& head) override;
    void Accept(AvatarHair& hair) override;
    void Accept(AvatarBody& body) override;
    void Accept(AvatarOutfit& outfit) override;
    void Accept(AvatarBabyOutfit& babyOutfit) override;

    AvatarVisualDefinitionType Type() const { return _type; }
    const std::string& Name() const { return _name; }

private:
    ColorReference Color() const;

    AvatarVisualDefinitionType _type = AvatarVisualDefinitionType::None;
    std::string _name;
    bool _changeColorDensity = false;
    float _colorDensity = 0.0f;
};

/// Dresses the whole rig from a look record.
class AvatarSetData : public AvatarCommand {
public:
    using AvatarCommand::Accept;
    explicit AvatarSetData(const AvatarCharacterData& data) : _data(&data) {}
    void Accept(Avatar& avatar) override;

private:
    const AvatarCharacterData* _data;
};

/// Writes what the rig draws now into a look record, part by part.
class AvatarUpdateData : public AvatarCommand {
public:
    using AvatarCommand::Accept;
    // The presets travel with the command; no part reads them.
    AvatarUpdateData(AvatarCharacterData& data, AvatarAccessoryPresetsData* presets = nullptr)
        : _data(&data), _presetsData(presets) {}
    void Accept(AvatarHead& head) override;
    void Accept(AvatarBody& body) override;
    void Accept(AvatarEye& eye) override;
    void Accept(AvatarOutfit& outfit) override;
    void Accept(AvatarBabyOutfit& babyOutfit) override;

    AvatarAccessoryPresetsData* PresetsData() const { return _presetsData; }

private:
    AvatarCharacterData* _data;
    AvatarAccessoryPresetsData* _presetsData;
};

} // namespace QV::Brel::Core::Avatar::Commands
