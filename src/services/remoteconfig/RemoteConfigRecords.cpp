/*
 * Ties each JSON key to the member that holds its value, so that FromJson can fill the records
 * RemoteConfigHandler keeps. The keys belong to the format of the shipped and remote texts:
 * renaming one here without changing those texts cuts the member off from its value.
 */
#include "services/remoteconfig/RemoteConfigRecords.h"

#include "engine/core/Json.h"

// The keys match the member names letter for letter, odd spellings such as sfx_volumn included.
void RemoteConfigModel::Fields(JsonFields& f) {
  f("enable_rating", enable_rating);
  f("enable_rating_with_feedback", enable_rating_with_feedback);
  f("endless_loop_count_max", endless_loop_count_max);
  f("endless_speed_up_after_max_count", endless_speed_up_after_max_count);
  f("endless_speed_up_per_loop", endless_speed_up_per_loop);
  f("hapticInterval", hapticInterval);
  f("mc_control_sensitive", mc_control_sensitive);
  f("mc_control_sensitive_plus_forAndroid", mc_control_sensitive_plus_forAndroid);
  f("mc_control_sensitive_plus_forIPad", mc_control_sensitive_plus_forIPad);
  f("mc_control_sensitive_plus_forIphone", mc_control_sensitive_plus_forIphone);
  f("reviveLimit", reviveLimit);
  f("sfx_volumn", sfx_volumn);
  f("max_combo", max_combo);
  f("songdataURLCreative", songdataURLCreative);
  f("bladeOfferCount", bladeOfferCount);
  f("hitLineDistance", hitLineDistance);
  f("comboDistance", comboDistance);
  f("enableMonsterCatFilter", enableMonsterCatFilter);
  f("CameraAP_Z", CameraAP_Z);
  f("speedUp_SongPercent", speedUp_SongPercent);
  f("speedUp_factor", speedUp_factor);
  f("num_session_to_open_suggest_popup", num_session_to_open_suggest_popup);
  f("comboConfig", comboConfig);
}

void QualityConfigs::Fields(JsonFields& f) {
  f("enable_reflection", enable_reflection);
  f("reflection_resolution", reflection_resolution);
  f("enable_spectrum", enable_spectrum);
  f("target_dpi", target_dpi);
  f("enable_visual_sync", enable_visual_sync);
  f("optimize_explode_particle", optimize_explode_particle);
  f("aggressive_optimize_veryLow", aggressive_optimize_veryLow);
}

// Each key holds a whole QualityConfigs object, as in {"low": {"target_dpi": 200}}.
// GetQualityConfigs picks one by the device's tier, and falls back to unknow for a tier not listed
// there.
void GameOptions::Fields(JsonFields& f) {
  f("very_low", very_low);
  f("low", low);
  f("mid", mid);
  f("high", high);
  f("very_high", very_high);
  f("unknow", unknow);
}

void DiamondBonusValue::Fields(JsonFields& f) {
  f("one_star", one_star);
  f("two_star", two_star);
  f("three_star", three_star);
  f("full_combo", full_combo);
}

// Nested like GameOptions: {"easy": {"one_star": 5}} sets easy.one_star to 5, which
// GetDiamondBonus hands out as part of easy.
void DiamondBonus::Fields(JsonFields& f) {
  f("easy", easy);
  f("medium", medium);
  f("hard", hard);
}
