/*
 * Supplies what the discovery cells share: helpers that fill the visible parts, and press handlers
 * that pass the stored song and placement to SongStarter. SetData has to come before any press,
 * because the handlers use what it stored. Derived cells extend it to fill their own parts, and
 * the helpers pass over a part that the template lacks.
 */
#include "screens/discovery/UIDiscoveryItemBase.h"

#include "engine/motion/AnimationPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "gameplay/level/StarGroup.h"
#include "gameplay/level/UnlockType.h"
#include "screens/discovery/ResourceControl.h"
#include "screens/discovery/SongStarter.h"

namespace {

void SetShown(const Component* part, bool shown) {
  if (part) part->Object().SetActive(shown);
}

}  // namespace

SceneObject* UIDiscoveryItemBase::NewCell(ListView& list, std::string_view templateName,
                                          const SongList& songs, int index, SongStartPlacement placement) {
  // Tested before a cell is taken from the list. A negative index is expected: the search
  // subtracts its leading rows, so index -1 with 2 of them arrives as -3 and gives null.
  if (index < 0 || index >= std::ssize(songs) || !songs[index]) return nullptr;
  SceneObject& cell = list.NewCell(templateName);
  cell.Get<UIDiscoveryItemBase>()->SetData(songs[index], placement);
  return &cell;
}

void UIDiscoveryItemBase::OnEnable() {
  // Looks for the player just when the template hasn't set one, and keeps it for later.
  if (!anim) anim = Object().Get<AnimationPlayer>();
  if (anim) anim->Play(kAppearClip);
}

void UIDiscoveryItemBase::SetData(SongRecord data, SongStartPlacement newPlacement) {
  songData = std::move(data);
  placement = newPlacement;
}

void UIDiscoveryItemBase::Set_AvatarSinger(std::string_view singer, std::int64_t songID) {
  if (singerAvatar_img) singerAvatar_img->sprite = ResourceControl::Instance()->AvatarOf(singer, songID);
}

// An unlocked song counts as free whatever its type. A locked one at 50 diamonds shows the coin
// and "x50" and hides the other two badges; an unknown type hides all four parts. Each part is set
// both ways, since a reused cell keeps its old state.
void UIDiscoveryItemBase::Set_UnlockType(bool unlocked, int unlockType, int price) {
  const UnlockType badge = unlocked ? UnlockType::FREE : UnlockType(unlockType);
  SetShown(play_img.Get(), badge == UnlockType::FREE);
  SetShown(ads_img.Get(), badge == UnlockType::UNLOCK_BY_ADS);
  SetShown(coin_img.Get(), badge == UnlockType::UNLOCK_BY_COIN);
  SetShown(coinPrice_text.Get(), badge == UnlockType::UNLOCK_BY_COIN);
  if (coinPrice_text) coinPrice_text->SetText("x" + std::to_string(price));
}

// A count of 0 or less hides the whole group and leaves its stars as they were.
void UIDiscoveryItemBase::Set_Star(int count) {
  SetShown(starGroup.Get(), count > 0);
  if (starGroup && count > 0) starGroup->SetupStarActive(count);
}

void UIDiscoveryItemBase::Set_SingerName(std::string_view singer) {
  if (singerName_text) singerName_text->SetText(singer);
}

void UIDiscoveryItemBase::Set_SingerNameRefine(std::string_view singer) {
  Set_SingerName(SongQueries::ShownSinger(singer));
}

void UIDiscoveryItemBase::Set_SongName(std::string_view name) {
  if (songName_text) songName_text->SetText(name);
}

void UIDiscoveryItemBase::OnPlayClick() { SongStarter::Instance()->Start(songData, placement); }

void UIDiscoveryItemBase::OnUnlockCoinClick() {
  SongStarter::Instance()->UnlockWithDiamonds(songData, placement);
}

void UIDiscoveryItemBase::OnUnlockAdsClick() {
  SongStarter::Instance()->UnlockWithVideo(songData, placement);
}

REGISTER_COMPONENT(UIDiscoveryItemBase);
REGISTER_COMPONENT(UIDiscoveryItemGenre);
