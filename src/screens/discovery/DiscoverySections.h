// The sections of the discovery screen. All but the favourites fill themselves once for the screen's life.
#pragma once

#include <array>

#include "screens/discovery/UIDiscoverySubBase.h"

/// The head of the catalogue.
class UIDiscoveryPopularSong : public UIDiscoveryShelf {
 public:
  UIDiscoveryPopularSong()
      : UIDiscoveryShelf({"Popular Songs", "popular", SongStartPlacement::discover_popular}) {}
  void Init() override;
};

/// The songs of a genre that is drawn once a day.
class UIDiscoveryMadeForYou : public UIDiscoveryShelf {
 public:
  static constexpr std::array genreList{"edm",   "hiphop", "rnb",     "blue",     "electro",   "trap",
                                        "house", "rock",   "classic", "acoustic", "monstercat"};
  static constexpr const char* CURRENT_DAY_PREF = "discovery_mfy_curday";
  static constexpr const char* CURRENT_GENRE_PREF = "discovery_mfy_curgenre";

  UIDiscoveryMadeForYou()
      : UIDiscoveryShelf({"Made For You", "made_for_you", SongStartPlacement::discover_made_for_you}) {}
  void Init() override;

 private:
  static std::string_view GenreOfTheDay();
  Routine Collect();

  RoutineHandle collecting_;
};

/// One cell for each singer. The search uses it for its rows of artists too.
class UIDiscoveryArtist : public UIDiscoveryShelf {
 public:
  UIDiscoveryArtist()
      : UIDiscoveryShelf({"Artists", "artists", SongStartPlacement::discover_artists, kArtistTemplate}) {}

  /// Only kept: the cells always get `discover_artists`.
  SongStartPlacement placement = SongStartPlacement::discover_artists;

  void Init() override;
  void OnClick_SeeAll() override;
  void SetData(const SongList& artists, SongStartPlacement newPlacement);
};

class UIDiscoveryRecentlyPlayed : public UIDiscoveryShelf {
 public:
  UIDiscoveryRecentlyPlayed()
      : UIDiscoveryShelf({"Recently", "recently_played", SongStartPlacement::discover_recently_played}) {}
  void Init() override;
};

class UIDiscoveryFavorite : public UIDiscoveryShelf {
 public:
  UIDiscoveryFavorite()
      : UIDiscoveryShelf({"Favorites", "favorite", SongStartPlacement::discover_favorite}) {}
  void Init() override;
};

/// Its buttons are part of the scene.
class UIDiscoveryGenres : public UIDiscoverySubBase {
 public:
  std::string MenuTitle() const override { return "Genres"; }
  void OnClick_SeeAll() override;
  void OnClick_ItemGenre(std::string_view genreType);
};

class UIDiscoveryPromotionBanner : public UIDiscoverySubBase {};
