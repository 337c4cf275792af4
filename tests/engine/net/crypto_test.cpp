/*
 * Checks Base64 and AES against known results and malformed input.
 */
#include "engine/net/crypto.h"

#include <gtest/gtest.h>

namespace redoubt {
namespace {

TEST(Base64, PadsAndRefusesWhatIsNotBase64) {
    for (auto [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), text);
        EXPECT_EQ(AsText(FromBase64(text)), plain);
    }
    // Wrong padding, data after padding and a foreign character are each refused.
    for (const char* text : {"Zg=", "Z===", "====", "Zg==Zg==", "Zm9!"}) {
        EXPECT_THROW(FromBase64(text), std::invalid_argument) << text;
    }
}

TEST(Aes, AgreesWithTheOpenSslCommand) {
    const Bytes key(32, 1);
    const Bytes iv(16, 2);
    const Bytes cipher = AesEncrypt(AsBytes("1799064000"), key, iv);
    // Ten bytes of text are padded to one 16-byte block.
    EXPECT_EQ(ToBase64(cipher), "V3V+4wHnAPQlYYLGiXyO1Q==");
    EXPECT_EQ(AsText(AesDecrypt(cipher, key, iv)), "1799064000");
    // Fifteen bytes are no whole block; below, a 16-byte key is refused.
    EXPECT_THROW(AesDecrypt(Bytes(15), key, iv), std::invalid_argument);
    EXPECT_THROW(AesEncrypt(cipher, iv, iv), std::invalid_argument);
}

}  // namespace
}  // namespace redoubt
