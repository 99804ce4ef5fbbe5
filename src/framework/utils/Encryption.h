// Text enciphered with AES-128 and carried as Base64, MD5 digests, and an envelope that shows up damage.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Result.h"

namespace Quendral::Utils::Encryption {

/// The 16 bytes that serve as both key and initial vector.
struct PassKey {
  std::string bytes;
};

/// The pass, cut or filled with zeros to 16 bytes.
PassKey GetRijndaelManaged(std::string_view pass);
std::string Encrypt(std::string_view bytes, const PassKey& key);
Result<std::string> Decrypt(std::string_view bytes, const PassKey& key);

/// Text or bytes to Base64.
std::string Encrypt(std::string_view plain, std::string_view pass);
/// Gives "" and a warning on failure. `result` hears the outcome once.
std::string Decrypt(std::string_view text, std::string_view pass,
                    const std::function<void(bool)>& result = {});

inline std::string EncryptNetworkMessage(std::string_view text, std::string_view pass) {
  return Encrypt(text, pass);
}
/// Gives "" and an error line on failure.
std::string DecryptNetworkMessage(std::string_view text, std::string_view pass);

/// 32 upper-case hexadecimal digits.
std::string GetMD5Hash(std::string_view bytes);
std::string EncryptWithChecksum(std::string_view text, std::string_view pass);
/// The payload, unless the envelope is damaged.
std::optional<std::string> DecryptWithChecksum(std::string_view text, std::string_view pass);

}  // namespace Quendral::Utils::Encryption
