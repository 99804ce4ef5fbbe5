// The fonts installed on the system. Each is opened when it is first asked for, and stays open.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/text/Font.h"

struct _FcConfig;
struct _FcPattern;

class FontFiles {
 public:
  static FontFiles& Shared();
  FontFiles(const FontFiles&) = delete;
  ~FontFiles();

  /// The family's regular face stands in for a missing bold one. Null when the family is not installed.
  const Font* Family(const std::string& name, bool bold);
  /// Any font that has the code point, or null.
  const Font* Having(char32_t codePoint);

 private:
  FontFiles();
  /// Takes over the pattern.
  const Font* OpenFirst(_FcPattern* pattern);

  FT_LibraryRec_* library_ = nullptr;
  _FcConfig* installed_ = nullptr;
  std::map<std::pair<std::string, int>, std::unique_ptr<Font>> byFile_;
  std::map<std::string, const Font*> regular_, bold_;
  std::map<char32_t, const Font*> byCodePoint_;
};
