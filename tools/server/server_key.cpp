/*
 * Keeps a key and vector as base64 in a JSON file and uses them to check the codes that clients
 * send. LoadOrCreate writes the file when it is absent, then reads it back by the same path as on
 * later runs. Random tokens and their digests are made here too, independently of that key.
 */
#include "server_key.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/net/crypto.h"

namespace redoubt::server {
namespace {

namespace fs = std::filesystem;

constexpr int keyBytes = 32;
constexpr int ivBytes = 16;
constexpr int tokenBytes = 24;

std::string RandomBase64(int size) {
    Bytes bytes(size);
    if (RAND_bytes(bytes.data(), size) != 1) Fail("the system has no random bytes to give");
    return ToBase64(bytes);
}

void Create(const fs::path& file) {
    // The draft sits beside the target, so the rename stays within one directory and a failed
    // write never leaves a partial key under the real name.
    const fs::path draft = fs::path(file) += ".new";
    std::ofstream out(draft);
    // Permissions are narrowed while the draft is still empty, before any key text goes in.
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
    out << nlohmann::json{{"auth_key", RandomBase64(keyBytes)}, {"auth_iv", RandomBase64(ivBytes)}};
    if (!out.flush()) Fail("cannot write {}", draft.string());
    fs::rename(draft, file);
}

}  // namespace

ServerKey ServerKey::LoadOrCreate(const fs::path& file) {
    if (!fs::exists(file)) Create(file);
    // With exceptions off, malformed JSON gives a discarded value, which fails the object check
    // below.
    const auto stored = nlohmann::json::parse(std::ifstream(file), nullptr, false);
    if (!stored.is_object()) Fail("{} is damaged; delete it to have a new key made", file.string());
    return {FromBase64(stored.value("auth_key", "")), FromBase64(stored.value("auth_iv", ""))};
}

// The time itself is not compared with ours: the game's clock can be set by its driver and its developer tools.
bool ServerKey::Accepts(std::string_view authCode) const {
    try {
        const Bytes time = AesDecrypt(FromBase64(authCode), key, iv);
        // An empty result needs its own test, because all_of is true for an empty range.
        return !time.empty() && std::ranges::all_of(time, [](int digit) { return digit >= '0' && digit <= '9'; });
    } catch (const std::invalid_argument&) {
        return false;
    }
}

std::string RandomToken() {
    // 24 bytes become 32 base64 characters with no padding.
    return RandomBase64(tokenBytes);
}

std::string Digest(std::string_view token) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    // The hash covers the token's text as passed in, not the bytes its base64 stands for.
    SHA256(AsBytes(token).data(), token.size(), digest.data());
    return ToBase64(digest);
}

}  // namespace redoubt::server
