/*
 * Draws an SVG face for an account from nothing but its id. AddressOf puts the escaped id into an
 * address, and the handler that Serve registers passes the path to Face, which picks the parts by
 * the id's digest. The same id therefore looks the same at every launch, with no picture stored.
 */
#include "sdk/social/LocalAvatars.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/Cipher.h"
#include "engine/core/Encoding.h"
#include "engine/net/Web.h"

namespace LocalAvatars {
namespace {

// The order and length of these lists decide each face, so adding an entry changes those of
// existing accounts.
constexpr std::array kGrounds{"#7A5AF8", "#2B8FEF", "#1FAE68", "#F0506E", "#FF8A3D", "#14B8C4", "#D957C8"};
constexpr std::array kSkins{"#FFE08A", "#C9F2C7", "#FFD3DC", "#D6E6FF", "#FFFFFF"};
constexpr std::array kEars{
    R"(<circle cx="34" cy="38" r="15"/><circle cx="94" cy="38" r="15"/>)",
    R"(<path d="M26 62 30 20 60 38ZM102 62 98 20 68 38Z"/>)",
    R"(<rect x="38" y="10" width="18" height="44" rx="9"/><rect x="72" y="10" width="18" height="44" rx="9"/>)",
    R"(<path d="M40 42 46 20 56 34 64 14 72 34 82 20 88 42Z"/>)"};

std::string Face(std::string_view id) {
  const std::string digest = Cipher::Sha256(id);
  const auto pick = [&](const auto& choices, int byte) {
    // The cast keeps bytes above 127 from turning negative where char is signed. A byte of 200
    // picks ground 200 % 7 = 4, "#FF8A3D".
    return choices[static_cast<unsigned char>(digest[byte]) % choices.size()];
  };
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
<rect width="128" height="128" fill="{}"/>
<g fill="{}">{}<ellipse cx="64" cy="72" rx="42" ry="38"/></g>
<g fill="#2B2350"><circle cx="48" cy="68" r="6"/><circle cx="80" cy="68" r="6"/><path d="M52 82Q64 102 76 82Z"/></g>
</svg>)",
      pick(kGrounds, 0), pick(kSkins, 1), pick(kEars, 2));
}

}  // namespace

std::string AddressOf(std::string_view id) { return "local://avatars/" + Encoding::EscapeUrlValue(id); }

void Serve() {
  Web::Serve("avatars", [](const ServedRequest& request) { return WebResponse{.body = Face(request.path)}; });
}

}  // namespace LocalAvatars
