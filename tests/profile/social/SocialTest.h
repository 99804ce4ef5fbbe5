// The fixture of the tests of login and rankings: the whole game, and a backend that a test can script.
#pragma once

#include "engine/core/Json.h"
#include "engine/net/Web.h"
#include "framework/GUI.h"
#include "framework/startup/GSystem.h"
#include "profile/social/ParseServer.h"
#include "support/game/LevelTest.h"

class SocialTest : public LevelTest {
 protected:
  static constexpr int kDialog = GUIName::GUI_UIDialogPopupHandler;
  static constexpr int kOverlay = GUIName::GUI_UILoadingOverlayHandler;
  static constexpr int kConflict = GUIName::GUI_UILoginConflictHandler;

  static UserData& Profile() { return *GSystem::instance()->userData; }

  static WebResponse Envelope(int code, JsonValue data = {}) {
    const JsonValue result = JsonValue::Object{{"result_code", code}, {"data", data}};
    return {.body = JsonValue(JsonValue::Object{{"result", result}}).Text()};
  }
  /// From now on every function is answered so; with nothing, never.
  static void BackendAnswers(std::optional<WebResponse> answer) {
    Web::Serve("backend", [answer](const ServedRequest&) { return answer; });
  }

  /// On a screen with a login button.
  void GiveName(const std::string& name) {
    Play("tap Log in\nwait 0.3\ntype " + name + "\nwait 0.1\ntap OK\nwait 0.5");
  }
  void DismissDialog(const std::string& text) {
    Play("until texts \"" + text + "\" 12\nwait 0.3\ntap OK\nwait 0.3");
  }
  void OpenSettings() { Play("tap Settings\nuntil screens 15"); }
  /// From the menu and back to it.
  void LogInAs(const std::string& name) {
    OpenSettings();
    if (ParseServer::IsLoggedIn()) Play("tap Log out\nwait 0.7");
    GiveName(name);
    DismissDialog("Login success");
    Play("tap Close\nwait 0.3");
  }
  /// Catches that many notes, loses the run and returns to the menu. Gives the score.
  int PlayRun(int catches) {
    std::vector<Note> notes;
    for (int i = 0; i < catches + 3; ++i)
      notes.push_back({i < catches ? i * 0.3 : i * 2.0, i < catches ? 2 : 0});
    StartChart(notes);
    for (int life = 0; life < 2; ++life) Play("until buttons Continue\nwait 1\ntap Continue\nwait 0.3");
    Play("until screens 2\nuntil buttons Home\nwait 0.3");
    const int score = Loop().CurrentRun().score;
    Play("tap Home\nuntil screens 1\nwait 0.3");
    return score;
  }
};
