// Ciphers and digests. Keys, digests and data are raw bytes, in strings.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace Cipher {

/// AES in CBC mode with PKCS#7 padding. The key has 16 or 32 bytes, the initial vector 16.
Result<std::string> EncryptAes(std::string_view plain, std::string_view key, std::string_view initialVector);
Result<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view initialVector);

/// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, int length);

std::string Sha256(std::string_view bytes);
std::string Md5(std::string_view bytes);

}  // namespace Cipher
