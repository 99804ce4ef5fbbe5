// Bytes as text: Base64, hexadecimal and the escapes of web addresses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Encoding {

std::string ToBase64(std::string_view bytes);
/// White space is ignored; anything else that is not padded Base64 gives nothing.
std::optional<std::string> FromBase64(std::string_view text);
/// In lower case.
std::string ToHex(std::string_view bytes);

/// For one value inside an address: everything but letters, digits and "-._~" is escaped.
std::string EscapeUrlValue(std::string_view text);
/// For a whole address or path: only what may not stand in one is escaped.
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);

}  // namespace Encoding
