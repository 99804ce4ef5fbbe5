// The three records that the remote configuration carries as JSON texts.
#pragma once

#include <string>
#include <vector>

class JsonFields;

struct RemoteConfigModel {
  /// The rating screen has a feedback form.
  bool enable_rating_with_feedback = false;
  /// How often one blade may be offered.
  int bladeOfferCount = 0;
  /// The top bar has the record label's genre toggle.
  bool enableMonsterCatFilter = false;

  // Nothing reads the rest; the play constants of the same names keep their own values.
  bool enable_rating = false;
  int endless_loop_count_max = 0, mc_control_sensitive = 0, mc_control_sensitive_plus_forAndroid = 0,
      mc_control_sensitive_plus_forIPad = 0, mc_control_sensitive_plus_forIphone = 0, reviveLimit = 0,
      sfx_volumn = 0, max_combo = 0, hitLineDistance = 0, num_session_to_open_suggest_popup = 0;
  float endless_speed_up_after_max_count = 0, endless_speed_up_per_loop = 0, hapticInterval = 0,
        comboDistance = 0, CameraAP_Z = 0;
  std::string songdataURLCreative;
  std::vector<float> speedUp_SongPercent{0.25f, 0.5f, 0.75f, 1}, speedUp_factor{1, 1, 1, 1};
  std::vector<int> comboConfig;

  void Fields(JsonFields& f);
};

struct QualityConfigs {
  /// Half the frame rate, a larger sound buffer, no fog and no colour changes.
  bool aggressive_optimize_veryLow = false;

  // Nothing reads the rest.
  bool enable_reflection = false, enable_spectrum = false, enable_visual_sync = false,
       optimize_explode_particle = false;
  int reflection_resolution = 0;
  float target_dpi = 0;

  void Fields(JsonFields& f);
};

/// By device tier.
struct GameOptions {
  QualityConfigs very_low, low, mid, high, very_high, unknow;

  void Fields(JsonFields& f);
};

struct DiamondBonusValue {
  int one_star = 0, two_star = 0, three_star = 0, full_combo = 0;

  void Fields(JsonFields& f);
};

struct DiamondBonus {
  DiamondBonusValue easy, medium, hard;

  void Fields(JsonFields& f);
};
