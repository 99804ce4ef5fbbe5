/*
 * Both buttons end in Answer, which tells the opener true or false and then hides the screen.
 */
#include "screens/core/UIPause.h"

#include <fmt/format.h>

#include "catalogue/tables/SongDataData.h"
#include "engine/ui/Image.h"
#include "framework/startup/GSystem.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/GameAnalyticConstants.h"
#include "themes/tm_DBTheme.h"

bool UIPause::Show(const GUIParams& parameters) {
  // Without parameters the callback of an earlier show stays in use.
  if (!parameters.IsEmpty()) onPauseResult = parameters.Get<std::function<void(bool)>>(0);
  backgroundImage->color = tm_DBTheme::Instance()->GetCurrentTheme().m_MainBackground;
  return GUIBase::Show(parameters);
}

void UIPause::Answer(bool resume) {
  // Called while the screen is still up, before Hide.
  if (onPauseResult) onPauseResult(resume);
  Hide({});
}

void UIPause::LogInterstitialEvent() {
  using Names = GameAnalyticConstants;
  // Without a song in the session the event still goes out, with an empty name.
  const auto& song = GSystem::instance()->sessionSongData;
  AnalyticService::Send(
      fmt::format("{}{}{}", Names::EVENT_PLAY_SONG, Names::AFFIX_REFERENCE, Names::EVENT_INTERSTITIAL),
      {{"song_name", song ? song->songName : ""}}, ANALYTIC_MODULE::CLOUD);
}

REGISTER_COMPONENT(UIPause);
REGISTER_COMPONENT(UIPauseHandler);
