/*
 * Decrypts song note files with AES, using a key and a vector derived from a password and the
 * configured salt. DeCryptContentFile hashes the configured pass phrase with SHA-256 and passes
 * the digest to AES_Decrypt as the password.
 */
#include "gameplay/content/CryptoHelper.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Cipher.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Quendral::Content {
namespace {

constexpr int kIterations = 1000, kKeyBytes = 32, kVectorBytes = 16;

struct KeySettings {
  std::string passPhrase;
  /// In hexadecimal.
  std::string salt;

  static KeySettings Load() { return LoadSettings<KeySettings>("settings/note-files.json"); }
  void Fields(JsonFields& f) {
    f("passPhrase", passPhrase);
    f("salt", salt);
  }
};

// Two digits make a byte, so "4a0f" gives 0x4A and 0x0F; an odd last digit is left out.
std::string FromHex(std::string_view digits) {
  std::string bytes;
  for (; digits.size() >= 2; digits.remove_prefix(2)) {
    std::uint8_t byte = 0;
    std::from_chars(digits.data(), digits.data() + 2, byte, 16);
    bytes += char(byte);
  }
  return bytes;
}

// Works on its own copy and puts one question mark for each byte above 0x7F, so the length stays
// the same.
std::string AsAscii(std::string bytes) {
  std::ranges::replace_if(
      bytes, [](unsigned char byte) { return byte > 0x7F; }, '?');
  return bytes;
}

}  // namespace

std::string GlobalKey::GetMidiKey() { return KeySettings::Load().passPhrase; }

std::string CryptoHelper::DeCryptContentFile(std::string_view bytes) {
  std::string plain = AES_Decrypt(bytes, Cipher::Sha256(GlobalKey::GetMidiKey()));
  Log::Error("----------------- " + AsAscii(plain));
  return plain;
}

std::string CryptoHelper::AES_Decrypt(std::string_view bytesToBeDecrypted, std::string_view passwordBytes) {
  const std::string stream = Cipher::DeriveKey(passwordBytes, FromHex(KeySettings::Load().salt), kIterations,
                                               kKeyBytes + kVectorBytes);
  // The 48 derived bytes are split by position: the first 32 are the key and the last 16 the
  // vector.
  auto plain = Cipher::DecryptAes(bytesToBeDecrypted, stream.substr(0, kKeyBytes), stream.substr(kKeyBytes));
  // From here on a failure travels as an exception, which DeCryptContentFile lets through.
  if (!plain) throw std::runtime_error(plain.Error());
  return std::move(*plain);
}

}  // namespace Quendral::Content
