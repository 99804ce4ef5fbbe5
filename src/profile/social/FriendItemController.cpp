/*
 * Fills one row of a ranking and finds the picture for it. SetData is the entry point and may be
 * called again to give the row to another player. It sets the texts, flag, background and badge at
 * once, while a routine looks for the picture in a cache shared by all rows, then asks the social
 * network for its address and downloads it. Because answers can arrive after the row has changed
 * hands, the player's id is carried along and compared at the end.
 */
#include "profile/social/FriendItemController.h"

#include <algorithm>

#include "engine/core/Encoding.h"
#include "engine/core/JsonValue.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizeManager.h"
#include "framework/startup/GSystem.h"
#include "profile/social/AvatarDownload.h"
#include "sdk/Sdk.h"
#include "sdk/social/SocialNetwork.h"

namespace {

/// In lower case. Nothing else may become part of a resource path.
bool IsCountryCode(std::string_view code) {
  // "us" passes, while "US", "usa", "u/" and an empty code fail, so callers lower the case first.
  return code.size() == 2 && std::ranges::all_of(code, [](char each) { return each >= 'a' && each <= 'z'; });
}

// Each letter moves to the regional indicator block, where a pair is drawn as a flag: for "us", u
// is 20 and s is 18, giving U+1F1FA and U+1F1F8. The code must have passed IsCountryCode, or the
// sum leaves that block.
std::string FlagEmoji(std::string_view code) {
  constexpr char32_t kRegionalIndicatorA = 0x1F1E6;
  std::u32string letters;
  for (const char letter : code) letters += char32_t(kRegionalIndicatorA + (letter - 'a'));
  return Unicode::Encode(letters);
}

/// Escaping leaves dots alone, and two of them would lead up the path.
std::string PathSegment(std::string_view id) {
  // The dots are replaced after escaping. The other way round, the percent sign of "%2E" would
  // itself be escaped.
  return Strings::Replace(Encoding::EscapeUrlValue(id), ".", "%2E");
}

// An empty address counts as a failure, so a successful result holds text that can be downloaded.
Result<std::string> AvatarAddressIn(const std::optional<SocialAnswer>& answer) {
  if (!answer || !answer->error.empty()) return Failure{answer ? answer->error : "no answer"};
  const auto account = JsonValue::Parse(answer->raw);
  if (!account) return Failure{account.Error()};
  std::string url = (*account)["picture"]["data"]["url"].AsString();
  if (url.empty()) return Failure{"no picture"};
  return url;
}

}  // namespace

std::deque<FBAvatarUrl>& FriendItemController::queueCachedSocialAvatar() {
  return PerRun<std::deque<FBAvatarUrl>>();
}

// A miss gives an empty sprite, which tests as false. Should two rows have cached the same player,
// the older entry is found.
Sprite FriendItemController::GetAvatarInCached(std::string_view socialID) {
  const auto& cache = queueCachedSocialAvatar();
  const auto found = std::ranges::find(cache, socialID, &FBAvatarUrl::socialID);
  return found == cache.end() ? Sprite() : found->sprite;
}

bool FriendItemController::IsPlayer(const ParseVumo::RankProfile& row) {
  // Two empty ids would compare equal, so without the first test a row lacking an id could be
  // marked as the player's own.
  return !row.facebook_id.empty() && row.facebook_id == GSystem::instance()->userData->facebookID;
}

void FriendItemController::SetData(const ParseVumo::RankProfile& row, int rowIndex) {
  _socialID = row.facebook_id;
  // Names come from other players, so any tags in them are to appear as plain text.
  friendNameText->SetMarkup(false);
  friendNameText->SetText(row.facebook_name.empty() ? LocalizeManager::GetText("Guest") : row.facebook_name);
  rankText->SetText(std::to_string(row.rank));
  scoreText->SetText(std::to_string(row.score));

  // The lookup for the row's former player is stopped first. The new routine reads _socialID,
  // which is why that is set above.
  avatarRoutine_.Stop();
  avatarRoutine_ = StartRoutine(fetchProfilePic());
  FetchCountryFlag(row.countryCode);
  SetBackGroundImg(rowIndex, IsPlayer(row));

  const int badges = int(rankImage.size());
  // With four badges, ranks 1 to 3 pick indices 0 to 2. Rank 4 and beyond, and also 0 or less,
  // pick index 3.
  const int badge = row.rank >= 1 && row.rank < badges ? row.rank - 1 : badges - 1;
  for (int i = 0; i < badges; ++i) rankImage[i]->Object().SetActive(i == badge);
}

void FriendItemController::FetchCountryFlag(const std::string& countryCode) {
  const std::string code = Strings::ToLower(countryCode);
  const bool isValid = IsCountryCode(code);
  flag->Object().SetActive(!code.empty());
  flag->sprite = isValid ? Sprite::TryLoad("CountryFlag/" + code) : Sprite();
  // The glyph is used only for a valid code without a picture. Otherwise its text is cleared, so a
  // reused row does not keep the former flag.
  flagGlyph->SetText(isValid && !flag->sprite ? FlagEmoji(code) : "");
}

void FriendItemController::SetBackGroundImg(int rowIndex, bool isPlayer) {
  background->Object().SetActive(rowIndex % 2 == 0);
  background2->Object().SetActive(rowIndex % 2 != 0);
  backGroundSelf->Object().SetActive(isPlayer);
}

Routine FriendItemController::fetchProfilePic() {
  const Sprite cached = GetAvatarInCached(_socialID);
  const bool mustFetch = !cached && !_socialID.empty();
  // The placeholder goes in at once, so the former player's face is not shown during the wait.
  avatar->sprite = cached ? cached : originalAva;
  avatarLoading->Object().SetActive(mustFetch);
  if (!mustFetch) co_return;

  // The callback shares ownership of this slot, so it can still write after the routine has been
  // stopped. The outer optional tells whether an answer came, the inner Result whether it was
  // usable.
  const auto found = std::make_shared<std::optional<Result<std::string>>>();
  Sdk::Get<SocialNetwork>().Fetch("/" + PathSegment(_socialID) + "?fields=picture.type(normal)",
                                  [found](const auto& answer) { *found = AvatarAddressIn(answer); });
  co_await Until([&] { return found->has_value(); });
  const Result<std::string>& url = **found;
  if (!url) {
    Log::Error("error on getting avatar of users {}", url.Error());
    avatarLoading->Object().SetActive(false);
    co_return;
  }
  // The id and address are copied into the callback, since the routine ends here and _socialID may
  // change before the picture arrives.
  DownloadAvatar(*url, Bind(*this, [this, id = _socialID, url = *url](const Sprite& picture) {
    OnAvatarDownloaded({id, url, picture});
  }));
}

void FriendItemController::OnAvatarDownloaded(const FBAvatarUrl& downloaded) {
  avatarLoading->Object().SetActive(false);
  // If the row went from one player to another during the download, the first player's picture is
  // dropped and not cached.
  if (!downloaded.sprite || downloaded.socialID != _socialID) return;
  auto& cache = queueCachedSocialAvatar();
  cache.push_back(downloaded);
  // The 51st entry pushes out the one added first. Being looked up does not renew an entry.
  if (cache.size() > kMostCachedAvatars) cache.pop_front();
  avatar->sprite = downloaded.sprite;
}

REGISTER_COMPONENT(FriendItemController);
