/*
 * Two signals work together: the end of a run sets a flag, and the next return home takes it and
 * starts a routine. The routine chooses only once the frame is ending, and gives way to an open
 * rating screen.
 */
#include "app/wiring/AfterRunOffers.h"

#include "framework/GUI.h"
#include "framework/startup/GSystem.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/play/Gameplay.h"
#include "profile/economy/UIBladeOffer.h"
#include "screens/views/UISongOffer.h"

namespace {

bool IsSongOfferDue() {
  const std::size_t count = UISongOffer::SongsPerOffer();
  // Zero is ruled out first, because an empty list would match it and count as due. Otherwise the
  // list must be full: with 3 songs per offer and 2 waiting, nothing is offered.
  if (count == 0 || GSystem::instance()->userData->alreadyShownSongOffer) return false;
  return SongsWaitingForVideo(count).size() == count;
}

bool IsOpen(int screen) {
  const GUIHandlerBase* handler = GUIManager::instance()->GetHandler(screen);
  return handler && (handler->status == GUIStatus::Showing || handler->IsShowed());
}

// By the end of the frame, every other popup that answers the return has opened.
Routine MakeOneOffer() {
  co_await EndOfFrame();
  if (IsOpen(GUIName::GUI_UIRatingHandler)) co_return;
  if (UIBladeOffer::HasOffer()) {
    GUIManager::instance()->ShowGUI(GUIName::GUI_UIBladeOfferHandler);
  } else if (IsSongOfferDue()) {
    GUIManager::instance()->ShowGUI(GUIName::GUI_UISongOfferHandler);
  }
}

}  // namespace

void AfterRunOffers::OnCreate() {
  LevelManager& levels = *LevelManager::Instance();
  levels.gameplay->onRunEnded.Connect(
      *this, [this](const LevelAsset&, const Gameplay::Run&) { hasRunEnded_ = true; });
  levels.onBackToHome.Connect(*this, [this] {
    // The exchange clears the flag as it reads it, so a second return without a new run starts no
    // routine.
    if (std::exchange(hasRunEnded_, false)) StartRoutine(MakeOneOffer());
  });
}

REGISTER_COMPONENT(AfterRunOffers);
