/*
 * Checks password-based sealing of bytes: the sealed form must not show the plain text, must open
 * again with the same password, and must give nothing at all once a bit, the length or the
 * password differs.
 */
#include "engine/storage/SecretBox.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::SecretBox;

namespace {
const std::string Plain = "{\"Coins\":1000,\"Name\":\"gardener\"}";

bool Contains(const std::vector<std::uint8_t>& bytes, std::string_view text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}
} // namespace

TEST(SecretBox, SealedBytesHideThePlainTextAndOpenAgain) {
    const SecretBox box("save password");
    const auto sealed = box.Seal(Plain);
    EXPECT_FALSE(Contains(sealed, "Coins"));
    EXPECT_FALSE(Contains(sealed, "gardener"));
    // The sealed form grows by a fixed amount, so the cipher text is as long as the plain text.
    EXPECT_EQ(sealed.size(), Plain.size() + SecretBox::Overhead);
    // A fresh nonce each time.
    EXPECT_NE(box.Seal(Plain), sealed);

    const auto opened = box.Open(sealed);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(std::string(opened->begin(), opened->end()), Plain);
    // A second box made from the same password can open what the first one sealed. An empty text
    // opens as an empty vector, which is different from the missing value that means failure.
    EXPECT_EQ(SecretBox("save password").Open(box.Seal("")), std::vector<std::uint8_t>{});
}

TEST(SecretBox, AnyChangeOrAnotherPasswordFailsToOpen) {
    const SecretBox box("save password");
    const auto sealed = box.Seal(Plain);
    // Flip a bit in each part: magic, salt, nonce, cipher text and tag.
    for (std::size_t at : {std::size_t(0), std::size_t(5), std::size_t(25), std::size_t(50), sealed.size() - 1}) {
        auto damaged = sealed;
        // A single bit is enough: each failure must come back as an empty optional, not as altered
        // text.
        damaged[at] ^= 0x01;
        EXPECT_FALSE(box.Open(damaged).has_value()) << "byte " << at;
    }
    auto cut = sealed;
    cut.pop_back();
    EXPECT_FALSE(box.Open(cut).has_value());
    // Three bytes are too few to hold even the parts around the cipher text; this must fail
    // cleanly without reading past the end.
    EXPECT_FALSE(box.Open(std::vector<std::uint8_t>(3, 0)).has_value());
    EXPECT_FALSE(SecretBox("another password").Open(sealed).has_value());
}
