// The build settings. None of these values may reach a log.
#pragma once

#include <string>

#include "engine/core/Json.h"

namespace Quendral::Utils {

// Filled from JSON by GameInitialManager, which keeps it only when the whole text parses.
// InitialService then takes the Android ad key, the attribution switch and the logging switch from
// it.
struct InitialSettingData {
  std::string ad_network_android_key, ad_network_ios_key, ad_subnetwork_app_id;
  // The switches begin as true, so a record that was never read has everything on.
  bool is_banner_active = true, is_intertitial_reward_active = true;
  bool is_attribution_active = true;
  std::string attribution_dev_key, attribution_ios_app_id, ios_team_developer_id;
  bool enable_log_analytics = true;
  std::string termsPrivacyUrl, aboutUsUrl;
  /// Empty for the local stand-in.
  std::string remote_config_url, country_lookup_url;

  // One list of names ties the members to the JSON. The quoted keys must match the settings file,
  // odd spellings included; a member can be renamed freely as long as its key stays.
  void Fields(JsonFields& f) {
    f("ad_network_android_key", ad_network_android_key);
    f("ad_network_ios_key", ad_network_ios_key);
    f("ad_subnetwork_app_id", ad_subnetwork_app_id);
    f("is_banner_active", is_banner_active);
    f("is_intertitial_reward_active", is_intertitial_reward_active);
    f("is_attribution_active", is_attribution_active);
    f("attribution_dev_key", attribution_dev_key);
    f("attribution_ios_app_id", attribution_ios_app_id);
    f("ios_team_developer_id", ios_team_developer_id);
    f("enable_log_analytics", enable_log_analytics);
    f("termsPrivacyUrl", termsPrivacyUrl);
    f("aboutUsUrl", aboutUsUrl);
    f("remote_config_url", remote_config_url);
    f("country_lookup_url", country_lookup_url);
  }
};

}  // namespace Quendral::Utils
