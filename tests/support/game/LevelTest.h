// The fixture of tests that play a level, usually a small chart of their own.
#pragma once

#include "gameplay/level/LevelManager.h"
#include "gameplay/play/Character.h"
#include "gameplay/play/Gameplay.h"
#include "gameplay/play/PlatformController.h"
#include "gameplay/play/Player.h"
#include "support/game/GameTest.h"

class LevelTest : public GameTest {
 protected:
  using State = Player::PlayerState;

  /// The animal starts in lane 2.
  struct Note {
    double time;
    int lane = 2;
    double hold = 0;
  };

  static std::string Chart(const std::vector<Note>& notes, int bpm = 120);
  /// Starts the current level, in a game that it launches if none is running. Ends in the first frame of
  /// play.
  void StartLevel();
  /// The same with these notes in place of the level's.
  void StartChart(const std::vector<Note>& notes, int bpm = 120);
  /// Runs frames until the player's clock has reached that time; fails the test if it does not.
  void PlayTo(double clock);
  /// Drags the animal to that x, and lifts the finger.
  void DragTo(float x);
  /// Grows the neck from `from` to `to` metres as that many catches at once would, without their swallows,
  /// and lets the risen animal settle at the top.
  void RiseTo(float from, float to);

  static LevelManager& Levels() { return *LevelManager::Instance(); }
  static Gameplay& Loop() { return *Levels().gameplay; }
  static Player& ThePlayer() { return *Loop().player; }
  static Character& Animal() { return *ThePlayer().mainCharater; }
  static PlatformController& Spawner() { return *Loop().platform; }
};
