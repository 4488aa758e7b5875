#pragma once

#include <map>
#include <string>

#include "engine/math/Vector.h"
#include "framework/kernel/SingleDataAsset.h"

namespace QV::Brel::Core {

/// Hanging offsets by key.
class HangableSettings : public JX::FromBrel::Utils::SingleDataAsset<HangableSettings> {
public:
    static void Describe(engine::Type<HangableSettings>& type);

    struct Settings {
        static void Describe(engine::Type<Settings>& type);
        engine::Vector3 LocalPosition{0.0f, 0.0f, 0.0f};
    };

    bool TryGetHangableSettings(const std::string& key, Settings& settings) const;

private:
    std::map<std::string, Settings> _settingsDictionary;
};

/// Gives the key under which an item's hanging offset is listed.
class IHangableComponentSettingsKeyProvider {
public:
    virtual ~IHangableComponentSettingsKeyProvider() = default;
    virtual std::string GetHangerKey() = 0;
};

} // namespace QV::Brel::Core
