/*
 * Turns numeric codes and ad totals into report texts; unlisted unlock codes get a fallback word,
 * and small totals an empty event name.
 */
#include "services/analytics/GameAnalyticConstants.h"

std::string GameAnalyticConstants::GetUnlockType(int i) {
  switch (i) {
    case 2: return "currency";
    case 3: return "ad";
    case 4: return "progression";
    default: return "default";
  }
}

std::string GameAnalyticConstants::GetUnlockType2(int i) {
  switch (i) {
    case 0: return "NONE";
    case 1: return "FREE";
    case 2: return "COIN";
    case 3: return "ADS";
    default: return "UNKNOWN";
  }
}

std::string GameAnalyticConstants::GetSumAdEventName(int count) {
  // Highest threshold first: 11 fails 12 and stops at 10, whereas testing 8 first would catch it.
  if (count >= 12) return EVENT_SUM_ADS_IMP_12;
  if (count >= 10) return EVENT_SUM_ADS_IMP_10;
  if (count >= 8) return EVENT_SUM_ADS_IMP_8;
  return "";
}
