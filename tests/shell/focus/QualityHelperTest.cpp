/*
 * Checks the rule that turns shader level, core count and clock speed into a quality level and a
 * coarser device quality, first as a plain function over a table of cases and then through
 * SelectQuality. SelectQuality reads the device values that the tests override in DeviceInfo, and
 * its log lines are gathered by a listener. The overrides, the quality level and the last choice
 * are static, so TearDown clears them for the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/DeviceInfo.h"
#include "shell/focus/QualityHelper.h"

namespace JX::Shell {
namespace {

using Levels = QualityHelper::QualityLevels;
using Qualities = QualityHelper::DeviceQualities;

class QualityHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false, false);
        // The listener captures this, so TearDown must remove it before the fixture object is
        // gone.
        _log = engine::Log::AddListener([this](const engine::LogMessage& m) { lines.emplace_back(m.text); });
    }
    void TearDown() override {
        engine::Log::RemoveListener(_log);
        // Passing nullopt takes an override away, so a later test sees the values the host
        // reports.
        engine::DeviceInfo::SetGraphicsShaderLevel(std::nullopt);
        engine::DeviceInfo::SetProcessorCount(std::nullopt);
        engine::DeviceInfo::SetProcessorFrequency(std::nullopt);
        engine::QualitySettings::SetQualityLevel(0);
        QualityHelper::ResetForTesting();
    }
    // Looks for a part of a line, so anything logged before or after the text does not matter.
    bool Logged(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int _log = 0;
};

TEST_F(QualityHelperTest, TheDeviceRuleChoosesByShaderLevelThenProcessorValue) {
    struct Case {
        int shader, cores, mhz;
        Levels level;
        Qualities quality;
    };
    // The processor value is cores times MHz. 1 x 2499 gives AndroidLowest and 2500 gives
    // AndroidLow; 6499 is still AndroidLow and 6500 gives AndroidHigh. Shader level 25 gives
    // AndroidLow even at 16 x 3000 = 48000, so the value does not lift it. A clock of 0 makes the
    // value 0 and lands on AndroidLowest.
    const Case cases[] = {
        {25, 16, 3000, Levels::AndroidLow, Qualities::Low},     {50, 8, 1800, Levels::AndroidHigh, Qualities::High},
        {50, 4, 600, Levels::AndroidLowest, Qualities::Lowest}, {30, 1, 2499, Levels::AndroidLowest, Qualities::Lowest},
        {30, 1, 2500, Levels::AndroidLow, Qualities::Low},      {50, 1, 6499, Levels::AndroidLow, Qualities::Low},
        {50, 1, 6500, Levels::AndroidHigh, Qualities::High},    {50, 4, 0, Levels::AndroidLowest, Qualities::Lowest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shader << " " << c.cores << "x" << c.mhz);
        const Levels level = QualityHelper::ChooseQualityLevel(c.shader, c.cores, c.mhz);
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(QualityHelper::DeviceQualityOf(level), c.quality);
    }
    // The cases above choose Android levels, so the iOS ones are checked through the mapping
    // alone. IOSLow maps to Lowest, not to Low.
    EXPECT_EQ(QualityHelper::DeviceQualityOf(Levels::iOSDefault), Qualities::High);
    EXPECT_EQ(QualityHelper::DeviceQualityOf(Levels::IOSLow), Qualities::Lowest);
}

TEST_F(QualityHelperTest, SelectingAppliesThePresetAndSaysWhatWasChosen) {
    // This has to come before SelectQuality, and it relies on ResetForTesting having cleared the
    // choice of an earlier test.
    EXPECT_EQ(QualityHelper::DeviceQuality(), Qualities::High) << "before any choice";
    engine::DeviceInfo::SetGraphicsShaderLevel(45);
    engine::DeviceInfo::SetProcessorCount(4);
    // 4 x 600 = 2400 is below 2500, so the level is AndroidLowest.
    engine::DeviceInfo::SetProcessorFrequency(600);
    QualityHelper::SelectQuality();
    EXPECT_EQ(QualityHelper::GetCurrentQualityLevel(), Levels::AndroidLowest);
    EXPECT_EQ(QualityHelper::DeviceQuality(), Qualities::Lowest);
    EXPECT_TRUE(QualityHelper::IsLowMemoryDevice());
    EXPECT_FLOAT_EQ(QualityHelper::RuntimeTextureSizeFactor(), 0.75f);
    EXPECT_TRUE(Logged("Android Level Check - Shader level: 45"));
    EXPECT_TRUE(Logged("Android Level Check - Processor Value: 2400"));
    EXPECT_TRUE(Logged("Lowest has been selected for the device."));

    engine::DeviceInfo::SetProcessorCount(8);
    engine::DeviceInfo::SetProcessorFrequency(1800);
    // 8 x 1800 = 14400 is above 6500 with the shader level still at 45, so a second selection
    // replaces the first.
    QualityHelper::SelectQuality();
    EXPECT_EQ(QualityHelper::GetCurrentQualityLevel(), Levels::AndroidHigh);
    EXPECT_FALSE(QualityHelper::IsLowMemoryDevice());
    EXPECT_FLOAT_EQ(QualityHelper::RuntimeTextureSizeFactor(), 1.0f);
}

TEST_F(QualityHelperTest, TheHostReportsAPlausibleDevice) {
    EXPECT_GE(engine::DeviceInfo::ProcessorCount(), 1);
    // A frequency of 0 is accepted here, and the rule above handles it as the lowest value.
    EXPECT_GE(engine::DeviceInfo::ProcessorFrequency(), 0);
    EXPECT_EQ(engine::DeviceInfo::GraphicsShaderLevel(), 50);
}

} // namespace
} // namespace JX::Shell
