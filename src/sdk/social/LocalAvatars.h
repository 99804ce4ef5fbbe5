// The local social network's profile pictures: a face that is drawn from the account's id.
#pragma once

#include <string>

namespace LocalAvatars {

std::string AddressOf(std::string_view id);
/// Answers those addresses from now on.
void Serve();

}  // namespace LocalAvatars
