// A finished download, from which the caller takes bytes, text, a picture or a clip.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

enum class DownloadFileType {
  DownloadBinary,
  DownloadText,
  DownloadTexture,
  DownloadAudioClip,
  DownloadAssetBundle
};

struct DownloadRequest {
  /// Without a byte order mark.
  std::string Text() const {
    return bytes.substr(bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
  }
  // These decode by content, anew at each call.
  Result<Sprite> DecodeSprite() const { return Sprite::Decode(bytes); }
  Result<std::shared_ptr<AudioClip>> DecodeClip(std::string name = {}) const {
    return AudioClip::Decode(bytes, std::move(name));
  }
  /// For the callback that cannot use the bytes: they are not cached, so the next download asks anew.
  void Reject() const { isRejected = true; }

  static constexpr std::string_view kByteOrderMark = "\uFEFF";

  DownloadFileType type = DownloadFileType::DownloadBinary;
  std::string url;
  std::string bytes;
  /// Empty on success.
  std::string error;
  mutable bool isRejected = false;
};

/// Null when the download failed.
using DownloadResult = std::shared_ptr<const DownloadRequest>;
using DownloadCallback = std::function<void(const DownloadResult&)>;
