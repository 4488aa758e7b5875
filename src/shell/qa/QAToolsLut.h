#pragma once

#include "framework/kernel/SingleDataAsset.h"

namespace JX::Shell {

/// The QA tools' data asset; it holds nothing yet, and is found by its type name like every table.
class QAToolsLut : public FromBrel::Utils::SingleDataAsset<QAToolsLut> {
public:
    static void Describe(engine::Type<QAToolsLut>& type);
};

/// The game's build-wide data asset of the QA tools; it holds nothing yet.
class GorbConfig : public FromBrel::Utils::SingleDataAsset<GorbConfig> {
public:
    static void Describe(engine::Type<GorbConfig>& type);
};

} // namespace JX::Shell
