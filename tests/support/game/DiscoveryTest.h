// The fixture of tests that browse the song catalogue.
#pragma once

#include "profile/records/UserData.h"
#include "screens/discovery/UIDiscovery.h"
#include "support/game/GameTest.h"

class DiscoveryTest : public GameTest {
 protected:
  using Names = std::vector<std::string>;

  static UserData& Profile();
  /// Replaces the catalogue of the running game. Songs without an id are numbered from 1.
  static void UseCatalogue(std::vector<SongDataData> songs);
  static Names NamesOf(const SongList& songs, std::string SongDataData::*column = &SongDataData::songName);
  template <class T>
  static T& Part() {
    return *UIDiscovery::Find()->Object().GetInChildren<T>(true);
  }

  /// Taps the tab, and waits until every section is filled.
  void OpenDiscovery() { Play("tap Discovery\nwait 1.8"); }
  /// Drags the sections up until that button can be reached, and taps it.
  void ScrollAndTap(const std::string& button);
  /// Into the open search panel, in place of its text; waits for the results.
  void SearchFor(const std::string& text);
};
