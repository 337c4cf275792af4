/*
 * Wraps OpenSSL's Base64 and AES-256-CBC for byte buffers. Both cipher directions share one
 * function, which checks the sizes, runs the library's three stages and trims the output. Failures
 * surface as `std::invalid_argument`.
 */
#include "engine/net/crypto.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace redoubt {
namespace {

constexpr std::size_t keySize = 32;
constexpr std::size_t blockSize = 16;

enum class Direction { Decrypt, Encrypt };

Bytes Aes(Direction direction, ByteSpan input, ByteSpan key, ByteSpan iv) {
    // The library takes bare pointers and reads as many bytes as the cipher needs, so a shorter
    // buffer would be read past its end.
    if (key.size() != keySize || iv.size() != blockSize) {
        throw std::invalid_argument("AES-256 needs a key of 32 bytes and a vector of 16");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds between 1 and 16 bytes when enciphering: 16 bytes become 32, and 20 also become
    // 32.
    Bytes output(input.size() + blockSize);
    int body = 0;
    int tail = 0;
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                          direction == Direction::Encrypt) &&
        EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), output.data() + body, &tail);
    // When deciphering, the last stage fails if the length is no multiple of a block or the
    // padding does not fit.
    if (!done) throw std::invalid_argument("the data is damaged or was enciphered under another key");
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string ToBase64(ByteSpan bytes) {
    // Each started group of 3 bytes gives 4 characters, and the library adds a closing zero. For 4
    // bytes that is 6 / 3 * 4 + 1 = 9, which the resize cuts to 8.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

Bytes FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Needed here, because an empty text decodes to size 0 and would be rejected below.
    if (packed.empty()) return {};

    // The library takes '=' anywhere and decodes it as zero bits, so the padding is checked and dropped here.
    const std::size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;
    Bytes bytes(packed.size());
    const int size = EVP_DecodeBlock(bytes.data(), AsBytes(packed).data(), static_cast<int>(packed.size()));
    // A `size` below 3 covers the library's -1 for a bad character. "QQ==" has its first '=' at 2,
    // which is 4 - 2, and passes; "Q=Q=" has it at 1, before 4 - 1, and is refused.
    if (packed.size() % 4 != 0 || size < 3 || packed.find('=') < packed.size() - padding) {
        throw std::invalid_argument("the text is not Base64");
    }
    // The library counts padding as decoded bytes: "QQ==" reports 3, of which 1 is real.
    bytes.resize(size - padding);
    return bytes;
}

Bytes AesEncrypt(ByteSpan plain, ByteSpan key, ByteSpan iv) {
    return Aes(Direction::Encrypt, plain, key, iv);
}

Bytes AesDecrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv) {
    return Aes(Direction::Decrypt, cipher, key, iv);
}

}  // namespace redoubt
