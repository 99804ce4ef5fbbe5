// Fetches a player's picture.
#pragma once

#include <functional>
#include <string>

class Sprite;

/// The sprite is empty when the download failed or is no picture.
void DownloadAvatar(const std::string& url, std::function<void(const Sprite&)> onDone);
