// Shows how the note file reader is used: it writes the notes of the shipped sample to the log.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

class SampleReadContents : public Component {
 public:
  using Bytes = std::optional<std::string>;

  void Load();
  /// The callback gets nothing after a failed request.
  static Routine LoadFileForMobile(std::string url, std::function<void(const Bytes&)> callback);
  static void LoadContent(const Bytes& data);
  static Bytes LoadFile(const std::string& filePath);
};
