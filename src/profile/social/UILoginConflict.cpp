/*
 * Lets the player choose between the profile on the device and its cloud copy, then overwrites the
 * one that was not chosen. Show fills both columns, OnClick_Continue previews the choice, and
 * OnClick_OKButton carries it out. Keeping the cloud copy is done at once, while keeping the
 * device's copy needs an upload that a routine waits for. Both ways mark the profile as reconciled
 * and end in ShowGUI, which closes the panel and tells the result.
 */
#include "profile/social/UILoginConflict.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Host.h"
#include "engine/motion/AnimationPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "framework/GUI.h"
#include "framework/localization/LocalizeUnit.h"
#include "framework/startup/GSystem.h"
#include "framework/utils/StringExtension.h"
#include "profile/social/ParseServer.h"
#include "profile/social/SocialNetworkManager.h"
#include "screens/core/UIDialogPopup.h"
#include "services/analytics/GameAnalyticEvents.h"

using ParseVumo::UserRawData;

namespace {

constexpr double kPollSeconds = 0.5;

// Wraps the live user data so that Fill can show it like the cloud copy. The identity fields are
// left blank because Fill does not read them; the upload sends the user data itself.
UserRawData DeviceCopy() { return {"", "", *GSystem::instance()->userData, "", 0}; }

void LogChoice(const char* choice) {
  GameAnalyticEvents::LogAccountLoginConflictSelect(SocialNetworkManager::Instance()->UserID(),
                                                    Host::UniqueIdentifier(), choice);
}

}  // namespace

void UILoginConflict::Column::Fill(const UserRawData& profile) const {
  star->SetText(std::to_string(profile.GetTotalStarCount()));
  diamond->SetText(std::to_string(profile.diamond));
  itemUnlock->SetText(std::to_string(profile.shopItemOwned.size()));
  songUnlock->SetText(std::to_string(profile.listSongIDUnlocked.size()));
}

bool UILoginConflict::Show(const GUIParams& parameters) {
  // Opened without parameters, the panel keeps the cloud copy and the figures it had before.
  if (!parameters.IsEmpty()) {
    cloudData = parameters.Get<UserRawData>(0);
    cloud.Fill(cloudData);
    local.Fill(DeviceCopy());
  }
  return GUIBase::Show(parameters);
}

void UILoginConflict::OnClick_Continue() {
  decisionAnimation->Play(kShowDecisionClip);
  if (!toggleCloud->IsOn() && !toggleLocal->IsOn()) return;
  // The cloud toggle is asked first, as in OnClick_OKButton, so the preview shows the profile that
  // OK will keep.
  final.Fill(toggleCloud->IsOn() ? cloudData : DeviceCopy());
  LocalizeUnit::Localize(*decisionTitle, toggleCloud->IsOn() ? "CLOUD" : "LOCAL");
}

void UILoginConflict::OnClick_BackButton() { decisionAnimation->Play(kHideDecisionClip); }

void UILoginConflict::OnClick_OKButton() {
  if (toggleCloud->IsOn()) {
    CopyCloudToClient();
    LogChoice("cloud");
  } else if (toggleLocal->IsOn()) {
    StartRoutine(CopyClientToCloud());
    LogChoice("client");
  }
}

void UILoginConflict::CopyCloudToClient() {
  // The data is replaced and saved before onProfileReplaced is raised, so its listeners find the
  // new profile in place.
  cloudData.CopyTo(*GSystem::instance()->userData);
  GSystem::instance()->SaveUserData();
  ParseServer::SetProfileReconciled(true);
  ParseServer::Instance()->onProfileReplaced.Raise();
  ShowGUI(true);
}

Routine UILoginConflict::CopyClientToCloud() {
  const double start = Time::RealNow();
  // Whichever way the upload ends, the player has seen the cloud copy and given it up.
  ParseServer::SetProfileReconciled(true);
  GUIManager::instance()->ShowGUI(GUIName::GUI_UILoadingOverlayHandler);

  // Shared with the callback, which may still run after the wait below has given up.
  const auto succeeded = std::make_shared<std::optional<bool>>();
  ParseServer::Instance()->UpdateUserData(*GSystem::instance()->userData, [succeeded](const auto& result) {
    const bool isSuccess = result.status == ProfileHandler::Status::Success;
    const char* line = isSuccess ? "update to cloud successfully" : "update to cloud failed";
    Log::Info("{}", StringExtension::ToColor(line, colors::kYellow));
    *succeeded = isSuccess;
  });
  // The time limit is needed because an upload may never report. It is checked once per poll, so
  // the wait can run over by about half a second.
  while (!succeeded->has_value() && Time::RealNow() - start <= kCloudPatienceSeconds) {
    co_await Seconds(kPollSeconds);
  }

  GUIManager::instance()->HideGUI(GUIName::GUI_UILoadingOverlayHandler);
  // No answer counts as a failure. An answer that arrived during the last poll is still honoured,
  // as the value is read after the loop.
  ShowGUI(succeeded->value_or(false));
}

void UILoginConflict::ShowGUI(bool succeeded) {
  Hide({});
  UIDialogPopup::Tell(succeeded ? "Update success" : "Update fails");
}

REGISTER_COMPONENT(UILoginConflict);
REGISTER_COMPONENT(UILoginConflictHandler);
