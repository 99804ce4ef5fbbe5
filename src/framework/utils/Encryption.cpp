/*
 * Turns a pass into a key, and chains AES and Base64 around it. Encrypting goes from text through
 * the cipher to Base64; decrypting goes back the same way and ends with a UTF-8 repair. Inside, a
 * failure travels as a Result, and the text functions turn it into a log line and an empty string.
 * The checksum envelope is built on those text functions.
 */
#include "framework/utils/Encryption.h"

#include "engine/core/Cipher.h"
#include "engine/core/Encoding.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"

namespace Quendral::Utils::Encryption {
namespace {

constexpr std::size_t kKeyBytes = 16;

Result<std::string> DecodeText(std::string_view text, std::string_view pass) {
  const auto cipher = Encoding::FromBase64(text);
  if (!cipher) return Failure{"The text is not Base64"};
  auto plain = Decrypt(*cipher, GetRijndaelManaged(pass));
  if (!plain) return plain;
  return Unicode::Encode(Unicode::Decode(*plain));  // mends bytes that are not UTF-8
}

}  // namespace

PassKey GetRijndaelManaged(std::string_view pass) {
  PassKey key{std::string(pass)};
  // "abc" becomes its three letters and 13 zero bytes.
  key.bytes.resize(kKeyBytes, '\0');
  return key;
}

std::string Encrypt(std::string_view bytes, const PassKey& key) {
  return *Cipher::EncryptAes(bytes, key.bytes, key.bytes);
}

Result<std::string> Decrypt(std::string_view bytes, const PassKey& key) {
  return Cipher::DecryptAes(bytes, key.bytes, key.bytes);
}

std::string Encrypt(std::string_view plain, std::string_view pass) {
  return Encoding::ToBase64(Encrypt(plain, GetRijndaelManaged(pass)));
}

std::string Decrypt(std::string_view text, std::string_view pass, const std::function<void(bool)>& result) {
  const auto plain = DecodeText(text, pass);
  if (!plain) Log::Warning("Decode Exception: {}", plain.Error());
  // An enciphered empty text also decrypts to "", so this call is what lets the caller tell
  // success from failure.
  if (result) result(bool(plain));
  return plain ? *plain : "";
}

std::string DecryptNetworkMessage(std::string_view text, std::string_view pass) {
  const auto plain = DecodeText(text, pass);
  if (!plain) Log::Error("Decode Exception:{}", plain.Error());
  return plain ? *plain : "";
}

std::string GetMD5Hash(std::string_view bytes) {
  return Strings::ToUpper(Encoding::ToHex(Cipher::Md5(bytes)));
}

// The digest covers the text as given, while decryption mends bytes that are not UTF-8 before the
// check, so the text must be valid UTF-8 to pass.
std::string EncryptWithChecksum(std::string_view text, std::string_view pass) {
  return Encrypt(fmt::format("{},{}", GetMD5Hash(text), text), pass);
}

std::optional<std::string> DecryptWithChecksum(std::string_view text, std::string_view pass) {
  const std::string inner = Decrypt(text, pass);
  // The hexadecimal digest holds no comma, so the first one ends it, and a payload such as "a,b"
  // keeps its own.
  const std::size_t comma = inner.find(',');
  // A failed decryption ends here too, since its empty text has no comma.
  if (comma == std::string::npos) return std::nullopt;
  std::string payload = inner.substr(comma + 1);
  if (inner.substr(0, comma) != GetMD5Hash(payload)) return std::nullopt;
  return payload;
}

}  // namespace Quendral::Utils::Encryption
