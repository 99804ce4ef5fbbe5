// The tuning values of play, read from settings/play.json, and the play state that screens and analytics
// share. It outlives scene loads, so all of it lasts for the run. Seconds and world units throughout.
#pragma once

#include <array>
#include <string>

#include "framework/Singletons.h"
#include "gameplay/level/UnlockType.h"
#include "gameplay/play/SongMode.h"
#include "screens/discovery/SongStartPlacement.h"
#include "themes/ThemeIndex.h"

class JsonFields;

class GamePlayConstant : public Quendral::Utils::SingletonMono<GamePlayConstant> {
 public:
  GamePlayConstant();
  void OnAttach() override { Object().KeepAcrossScenes(); }
  void Fields(JsonFields& f);

  // Tuning.

  /// Half the width of the band that the five lanes share.
  float MC_MOVE_SCALE_X = 0;
  float NOTE_DROP_SPEED = 0;
  float TOUCH_MOVE_X_FACTOR = 0;
  /// The sideways travel after which the character turns round.
  float MIN_DETECT_ROTATE = 0.1f;
  /// The lead-in before a level, and before each repeat of it.
  float OFFSET_START_ROAD = 0, OFFSET_START_ROAD_LOOP_GAME = 0;
  /// The span of note time that is cleared after a lost life.
  float REMOVE_WHEN_DIE_TIME = 0;
  /// Frames between two cullings of the segments that fell out of view.
  int POOL_FRAME_RATE_PER_UPDATE = 0;
  float TIME_FOR_REVIVE = 0;
  float TIME_MOVE_CHARACTER_TO_TOP = 2;
  float GLOBAL_PLAYER_TIME = 0;
  float BALL_LIGHTNING_DASH_TIME = 0, BALL_DELAY_TIME_TO_START_ROTATE = 0, BALL_TIME_TO_ROTATE = 0,
        BALL_DELAY_TIME_TO_MOVE_UP = 0, BALL_TIME_TO_MOVE_UP = 0, BALL_DELAY_TIME_TO_PLAY_INDICATOR = 0;
  bool isCheat_visualSync = false;
  bool turnOnVisualLed = true;

  // Shared state.

  float PLAYER_TIME_PLUS_OFFSET_START_ROAD = 0;
  /// No member of the enumeration until a stage is loaded.
  ThemeIndex themeActive{};
  /// Multipliers of the drag.
  float mc_control_sensitive = 1, mc_control_sensitive_plus_forIPad = 1,
        mc_control_sensitive_plus_forIphone = 1, mc_control_sensitive_plus_forAndroid = 1;
  int free_Revive_Use = 0;
  SongStartPlacement songStartPlacementCur = SongStartPlacement::songlist;
  SongMode songModeCur = SongMode::none;
  /// The bottom tab in use: 0 home, 1 explore.
  int exploreMode = 0;
  std::string selectedTabName;
  bool showTabNew = false, isDiscoveryMode = false;
  bool ABTEST_DISCOVERY = true, ABTEST_SMALLER_NOTHANKSBTN = false;

  // Nothing reads the rest.

  float TIME_REST_BETWEEN_LOOP_ENDLESS = 3, SPEED_INCREASE_PER_LOOP = 0.25f, PLAYER_HIT_RANGE = 0.65f,
        PLAYER_HIT_RANGE_TORNADO = 1.25f, PLAYER_HIT_TIME_EARLY = 0.1f, PLAYER_DIE_COLLIDER = 0.5f,
        MC_MOVE_SPEED = 0, TIME_TO_CALCULATE_DIRECTION = 0, MC_SPEED_FACTOR = 1, DISTANCE_TO_SPAWN_BALL = 0,
        DISTANCE_TO_SPAWN_BALL_BASE = 0, OFFSET_END_ROAD = 0, BALL_START_TIME = 0, BALL_FIRST_ACC_TIME = 0,
        BALL_SECOND_ACC_TIME = 0, BALL_LIGHTNING_DASH_TIME_BASE = 0, BALL_LIGHTNING_DASH_SPEED = 0,
        endless_speed_up_after_max_count = 0.25f, endless_speed_up_per_loop = 0.25f,
        endless_loop_count_max = 4, sfx_volumn = 1, hapticInterval = 0.16f;
  int SCORE_PER_HIT = 10, ENVIROMENT_POOL_SIZE = 0, BALL_POOL_SIZE = 0, FX_START_PLACE = 0,
      isCheat_songlist = 0, blade = 0, max_combo = 40, countPlayed_Three_Star_consecutive_in_session = 0,
      exploreGenre = 0;
  Vec3 BALL_START_VELOCITY_BASE{0}, BALL_START_VELOCITY{0}, BALL_START_ACCELERATION{0},
      BALL_FIRST_ACCELERATION{0}, BALL_SECOND_ACCELERATION{0};
  bool isCheat_AutoPlay = false, isCheat_Immortal = false, isCheat_TimeX10 = false, isCheat_Creative = false,
       isCheat_ShowFPS = false, isComeback = true, isDoneOneNightmareMode = false, CanShowTopChart = false,
       canShowDebugForPlayerPos = false, enable_rating = false, isNewDayFirsTimeOpenGame = false,
       isABTEST_SPEEDUP_ENABLE = false;
  std::string songdataURLCreative, lastSongPlayType;
  UnlockType lastSongUnlockStatus{};
  std::array<float, 4> speedUp_SongPercent{0.25f, 0.5f, 0.75f, 1}, speedUp_factor{1.15f, 1.25f, 1.5f, 1.5f};
};

struct DinoConfigName {
  static constexpr int CONFIG_SongData = 0, CONFIG_AIParams = 1;
};
