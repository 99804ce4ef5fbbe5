/*
 * Presents one song that waits for a video and fills in the challenger when the song's ranking
 * arrives. Show puts up placeholder texts and sends the request; the reply goes to ShowRanking,
 * which writes the rival's name and rank or closes the screen. awaitsRanking_ and nextAdSong
 * together decide whether a reply is still wanted.
 */
#include "screens/views/UISongSuggest.h"

#include <fmt/format.h>

#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizeManager.h"
#include "framework/startup/GSystem.h"
#include "profile/social/ParseServer.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/GameAnalyticConstants.h"

namespace {
/// The ranking is asked for as if the player had this score.
constexpr int kAssumedScore = 100;
}  // namespace

bool UISongSuggest::Show(const GUIParams& parameters) {
  const SongList songs = SongsWaitingForVideo(1);
  nextAdSong = songs.empty() ? nullptr : songs.front();
  if (!nextAdSong) {
    Hide({});
    return false;
  }
  card.Show(*nextAdSong);
  title2->SetText(LocalizeManager::GetText("Please wait"));
  rank->SetText("");
  // Set before the request goes out, because onReply drops whatever arrives while it is false. A
  // song with a negative id is not asked about.
  awaitsRanking_ = nextAdSong->ID >= 0;
  if (awaitsRanking_) {
    const auto onReply = [this, song = nextAdSong](const ProfileHandler::UpdateSongScoreRankResult& reply) {
      // The song is captured with the request, so a late reply for an earlier suggestion cannot
      // put its rival beside a newer song.
      if (!awaitsRanking_ || song != nextAdSong) return;
      // A failed request counts as an empty ranking, which closes the screen.
      ShowRanking(reply.status == ProfileHandler::Status::Success ? reply.data : Ranking());
    };
    ParseServer::Instance()->GetSongRanking(nextAdSong->ID, kAssumedScore, Bind(*this, onReply));
  }
  return GUIBase::Show(parameters);
}

void UISongSuggest::ShowRanking(const Ranking& ranking) {
  awaitsRanking_ = false;
  if (ranking.size() < 2) return Hide({});
  // The last entry but one: in a ranking of five, index 3. The size test above keeps the unsigned
  // subtraction from wrapping round.
  const ParseVumo::RankProfile& rival = ranking[ranking.size() - 2];
  // The name comes from a player's profile, so it is escaped before it joins the colour tags;
  // otherwise tags within it would be read as markup.
  const std::string name = "<color=#00ffffff>" + Markup::Escape(rival.facebook_name) + "</color> ";
  title2->SetText(name + LocalizeManager::GetText("is sending you a challenge"));
  rank->SetText(fmt::format("{}{}: <color=#ffff00ff>{}</color> {}", name, LocalizeManager::GetText("rank"),
                            rival.rank, LocalizeManager::GetText("point")));
}

void UISongSuggest::OnClickAccept() {
  using Names = GameAnalyticConstants;
  // There may be no current song, in which case an empty name is reported.
  const auto& song = GSystem::instance()->sessionSongData;
  AnalyticService::Send(
      std::string(Names::EVENT_PLAY_SONG) + Names::AFFIX_REFERENCE + Names::EVENT_INTERSTITIAL,
      {{Names::KEY_SONG_NAME, song ? song->songName : ""}}, ANALYTIC_MODULE::CLOUD);
}

REGISTER_COMPONENT(UISongSuggest);
REGISTER_COMPONENT(UISongSuggestHandler);
