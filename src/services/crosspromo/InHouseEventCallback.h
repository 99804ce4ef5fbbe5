// The event texts that the cross-promotion plug-in sends.
#pragma once

#include "framework/Singletons.h"

namespace Quendral::CrossPromotion {

// Holds the texts that LogEvent, in the helper and in the Android provider, compares with what the
// plug-in sends, so a spelling changed here no longer matches the plug-in's. The two aliases only
// shorten the names of the singleton bases.
template <class T>
using SingletonCpro = Utils::SingletonMono<T>;
template <class T>
using Singleton = Utils::Singleton<T>;

// The constants belong to the type, so they are read without creating the singleton.
struct InHouseEventCallback : Singleton<InHouseEventCallback> {
  static constexpr const char* Cpro_init_fail = "Cpro_init_fail";
  static constexpr const char* Cpro_loaded = "Cpro_loaded";
  static constexpr const char* Cpro_error = "Cpro_error";
  static constexpr const char* Cpro_Request = "Cpro_Request";
  static constexpr const char* fullads_init = "fullads_init";
  static constexpr const char* fullads_show = "fullads_show";
  static constexpr const char* fullads_click = "fullads_click";
  static constexpr const char* fullads_close = "fullads_close";
  static constexpr const char* fullads_end = "fullads_end";
  // Looked for inside a longer text, unlike the init, close and end texts, so no text with another
  // meaning may contain it.
  static constexpr const char* fullads_error = "fullads_error";
  static constexpr const char* videoads_init = "videoads_init";
  static constexpr const char* videoads_show = "videoads_show";
  static constexpr const char* videoads_click = "videoads_click";
  static constexpr const char* videoads_close = "videoads_close";
  static constexpr const char* videoads_end = "videoads_end";
  static constexpr const char* videoads_error = "videoads_error";
  static constexpr const char* bannerads_show = "bannerads_show";
  static constexpr const char* bannerads_click = "bannerads_click";
  static constexpr const char* bannerads_close = "bannerads_close";
};

}  // namespace Quendral::CrossPromotion
