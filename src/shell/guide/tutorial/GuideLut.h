#pragma once

#include <map>
#include <string>

#include "engine/assets/Resources.h"
#include "framework/kernel/SingleDataAsset.h"
#include "shell/guide/dialog/DialogData.h"
#include "shell/guide/tutorial/GuideMessage.h"

namespace JX::Shell {

/// What one guide message plays.
struct GuideMessageConf {
    static void Describe(engine::Type<GuideMessageConf>& type);

    engine::Asset<JX::Shell::DialogData> DialogData;
};

/// The guide messages' dialogues.
class GuideLut : public FromBrel::Utils::SingleDataAsset<GuideLut> {
public:
    static void Describe(engine::Type<GuideLut>& type);

    // A message without an entry throws std::out_of_range naming it.
    const GuideMessageConf& Get(GuideMessage message) const;

    void OnLoaded() override;

private:
    // Content keys the entries by the message's name.
    std::map<std::string, GuideMessageConf> _guideDic;
    std::map<GuideMessage, GuideMessageConf> _byMessage;
};

} // namespace JX::Shell
