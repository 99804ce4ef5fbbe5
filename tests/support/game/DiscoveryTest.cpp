/*
 * Sets up and drives the discovery screen: it swaps the catalogue in ConfigManager and turns taps,
 * drags and searches into playtest scripts.
 */
#include "support/game/DiscoveryTest.h"

#include "catalogue/tables/SongDataCollection.h"
#include "engine/ui/UiProbe.h"
#include "framework/config/ConfigManager.h"
#include "framework/startup/GSystem.h"

UserData& DiscoveryTest::Profile() { return *GSystem::instance()->userData; }

void DiscoveryTest::UseCatalogue(std::vector<SongDataData> songs) {
  auto catalogue = std::make_shared<SongDataCollection>();
  for (SongDataData& song : songs) {
    // Into an empty catalogue, the third song without an id gets 3 if two precede it.
    if (song.ID == 0) song.ID = catalogue->Count() + 1;
    catalogue->records.push_back(std::make_shared<SongDataData>(std::move(song)));
  }
  ConfigManager::Instance()->SetConfig(catalogue);
}

DiscoveryTest::Names DiscoveryTest::NamesOf(const SongList& songs, std::string SongDataData::*column) {
  Names names;
  for (const SongRecord& song : songs) names.push_back((*song).*column);
  return names;
}

void DiscoveryTest::ScrollAndTap(const std::string& button) {
  constexpr int kMostDrags = 8;
  // Stops dragging after eight tries; if the button is still out of reach, the tap below fails the
  // test.
  for (int i = 0; i < kMostDrags && !ui_probe::TouchPoint(button); ++i) {
    Play("down 10 300\nmove 10 400\nmove 10 800\nwait 0.2\nup\nwait 0.5");
  }
  Play("tap " + button);
}

void DiscoveryTest::SearchFor(const std::string& text) {
  // Clear is tapped only if it can be reached, since a tap on a missing button would throw.
  if (ui_probe::TouchPoint("Clear")) Play("tap Clear");
  Play("tap Query\ntype \"" + text + "\"\nwait 0.7");
}
