/*
 * Turns bytes into text and back without keeping any state. Base64 goes through OpenSSL, which
 * works in whole groups, so its results are trimmed afterwards. The URL functions work byte by
 * byte, so a UTF-8 letter can become several escapes.
 */
#include "engine/core/Encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <charconv>

namespace Encoding {
namespace {

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string EscapeAllBut(std::string_view text, std::string_view kept) {
  std::string escaped;
  for (const char c : text) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    escaped +=
        plain || kept.find(c) != kept.npos ? std::string(1, c) : fmt::format("%{:02X}", std::uint8_t(c));
  }
  return escaped;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // Every started group of 3 bytes takes 4 characters, and EVP_EncodeBlock adds a zero byte: 4
  // bytes need 8 + 1. The resize drops that byte.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(
      EVP_EncodeBlock(Bytes(text), reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  // An '=' may stand just at the end; without one, find gives npos, which passes.
  if (digits.size() % 4 != 0 || digits.find('=') < digits.size() - padding) return std::nullopt;
  std::string bytes(digits.size() / 4 * 3, '\0');
  // EVP_DecodeBlock counts padding as zero bytes: "QQ==" yields 3, of which the resize keeps 1.
  if (EVP_DecodeBlock(Bytes(bytes), Bytes(digits), int(digits.size())) != std::ssize(bytes))
    return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) text += fmt::format("{:02x}", std::uint8_t(byte));
  return text;
}

std::string EscapeUrlValue(std::string_view text) { return EscapeAllBut(text, "-._~"); }

// Keeping '%' leaves escapes already in the address as they are.
std::string EscapeUrl(std::string_view text) { return EscapeAllBut(text, "-._~:/?#[]@!$&'()*+,;=%"); }

std::string UnescapeUrl(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    std::uint8_t byte = 0;
    const char* digits = text.data() + at + 1;
    // A '%' without two hexadecimal digits behind it is copied as it is.
    const bool isEscape = text[at] == '%' && at + 2 < text.size() &&
                          std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
    plain += isEscape ? char(byte) : text[at];
    if (isEscape) at += 2;
  }
  return plain;
}

}  // namespace Encoding
