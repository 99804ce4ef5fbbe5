/*
 * Wraps OpenSSL for strings of raw bytes. Encryption and decryption share RunAes and differ by one
 * flag; wrong sizes and failing data come back as a Failure, while digests and key derivation
 * throw. A key of 16 or 32 bytes from DeriveKey fits both AES functions.
 */
#include "engine/core/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Cipher {
namespace {

constexpr std::size_t kBlockSize = 16;

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

Result<std::string> RunAes(std::string_view input, std::string_view key, std::string_view initialVector,
                           bool encrypt) {
  const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                             : key.size() == 32 ? EVP_aes_256_cbc()
                                                : nullptr;
  // OpenSSL gets bare pointers and reads as many bytes as the cipher needs, so the lengths must be
  // right before the call.
  if (!cipher || initialVector.size() != kBlockSize)
    return Failure{"The key or initial vector has a wrong size"};

  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes when encrypting: 20 bytes become 32, and 32 become 48. One block
  // more than the input is therefore enough.
  std::string output(input.size() + kBlockSize, '\0');
  int body = 0, tail = 0;
  // The chain stops at the first failure. Its last call writes behind the `body` bytes already
  // there, and when decrypting it checks and strips the padding.
  if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(initialVector), encrypt) ||
      !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), int(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
    ERR_clear_error();  // or a later secure connection of this thread would take it for its own
    return Failure{"The data is damaged, or the key is wrong"};
  }
  // Cuts the spare room: decrypting those 32 bytes gives 20 again.
  output.resize(body + tail);
  return output;
}

// The kind sets the length: 32 bytes for SHA-256 and 16 for MD5.
std::string Digest(std::string_view bytes, const EVP_MD* kind) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr)) {
    throw std::runtime_error("The digest is not available");
  }
  return digest;
}

}  // namespace

Result<std::string> EncryptAes(std::string_view plain, std::string_view key, std::string_view initialVector) {
  return RunAes(plain, key, initialVector, true);
}

Result<std::string> DecryptAes(std::string_view cipher, std::string_view key,
                               std::string_view initialVector) {
  return RunAes(cipher, key, initialVector, false);
}

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, int length) {
  std::string key(length, '\0');
  if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), int(password.size()), In(salt), int(salt.size()), iterations,
                              length, Out(key))) {
    throw std::invalid_argument("No key can be derived with these parameters");
  }
  return key;
}

std::string Sha256(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }
std::string Md5(std::string_view bytes) { return Digest(bytes, EVP_md5()); }

}  // namespace Cipher
