/*
 * Hands the address to the shared downloader and turns what comes back into a sprite for the
 * caller.
 */
#include "profile/social/AvatarDownload.h"

#include "catalogue/download/DownloadFileUtil.h"

void DownloadAvatar(const std::string& url, std::function<void(const Sprite&)> onDone) {
  constexpr float kPixelsPerUnit = 100;
  Quendral::Utils::DownloadFileUtil::Instance()->OnDownloadFile(
      DownloadFileType::DownloadTexture, url, [onDone](const DownloadResult& download) {
        if (!download) return onDone({});
        const auto picture = download->DecodeSprite();
        onDone(picture ? picture->WithPixelsPerUnit(kPixelsPerUnit) : Sprite());
      });
}
