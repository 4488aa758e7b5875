/*
 * Turns the content's entries, keyed by message name, into a map keyed by enum value when the
 * asset loads, so that lookups work on the enum directly. An unknown name or a missing dialogue
 * stops the load with an error giving the entry's path.
 */
#include "shell/guide/tutorial/GuideLut.h"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/core/Errors.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Registry.h"

namespace JX::Shell {

void GuideMessageConf::Describe(engine::Type<GuideMessageConf>& type) {
    type.Field("DialogData", &GuideMessageConf::DialogData);
}

void GuideLut::Describe(engine::Type<GuideLut>& type) {
    type.Base<engine::DataAsset>().Field("_guideDic", &GuideLut::_guideDic);
}

void GuideLut::OnLoaded() {
    // Emptied first, so that loading again keeps no entries of the earlier content.
    _byMessage.clear();
    for (const auto& [name, conf] : _guideDic) {
        const std::optional<GuideMessage> message = engine::EnumFromName<GuideMessage>(name);
        if (!message)
            throw engine::ContentError(fmt::format("{}: /_guideDic/{}: not a guide message", ResourcePath(), name));
        if (!conf.DialogData)
            throw engine::ContentError(fmt::format("{}: /_guideDic/{}/DialogData: no dialogue", ResourcePath(), name));
        _byMessage[*message] = conf;
    }
}

// The reference points into the map, so it must not be kept across another OnLoaded.
const GuideMessageConf& GuideLut::Get(GuideMessage message) const {
    auto found = _byMessage.find(message);
    // Loading does not demand an entry for every message, so a gap shows up only when that message
    // is asked for.
    if (found == _byMessage.end())
        throw std::out_of_range(fmt::format("GuideLut has no dialogue for {}", engine::EnumToName(message)));
    return found->second;
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::GuideMessageConf)
ENGINE_REGISTER(JX::Shell::GuideLut)
