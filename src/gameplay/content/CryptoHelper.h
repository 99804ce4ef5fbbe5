// Deciphers song note files. The pass phrase and the salt are in settings/note-files.json.
#pragma once

#include <string>
#include <string_view>

namespace Quendral::Content {

struct GlobalKey {
  static std::string GetMidiKey();
};

/// Both throw for bytes that were not enciphered with this key.
struct CryptoHelper {
  static std::string DeCryptContentFile(std::string_view bytes);
  static std::string AES_Decrypt(std::string_view bytesToBeDecrypted, std::string_view passwordBytes);
};

}  // namespace Quendral::Content
