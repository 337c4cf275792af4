#pragma once

#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace redoubt {

/// Standard Base64 with padding.
std::string ToBase64(ByteSpan bytes);
/// Skips white space. Throws `std::invalid_argument` for anything else that is not Base64.
Bytes FromBase64(std::string_view text);

/// AES-256-CBC with PKCS#7 padding. The key has 32 bytes and the vector 16. They throw `std::invalid_argument` for
/// other sizes, and for a cipher text that does not decrypt.
Bytes AesEncrypt(ByteSpan plain, ByteSpan key, ByteSpan iv);
Bytes AesDecrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv);

}  // namespace redoubt
