/*
 * Calls the local backend's handler directly with JSON requests and checks its answers, with no
 * web server and no game. The handler works on a database file in the test's data folder. Players
 * exist for it only after a login, so scores can be uploaded only then.
 */
#include "engine/core/JsonValue.h"
#include "sdk/backend/LocalBackend.h"
#include "support/EngineTest.h"

namespace {

using Object = JsonValue::Object;

class LocalBackendTest : public EngineTest {
 protected:
  JsonValue Call(const std::string& function, const JsonValue& body) {
    const auto response = backend({.path = "/functions/" + function, .body = body.Text()});
    return (*JsonValue::Parse(response.value().body))["result"];
  }
  // Wraps the profile as the user functions expect it and gives back only the result code. The
  // diamonds stand for the player's progress.
  int Send(const std::string& function, const std::string& id, const std::string& device, int diamonds) {
    const Object profile{{"facebook_id", id}, {"device_id", device}, {"diamond", diamonds}};
    return Call(function, Object{{"user_data_raw", profile}})["result_code"].AsInt();
  }
  JsonValue CallForSong(const std::string& function, const std::string& id, int score) {
    return Call(function, Object{{"song_id", 1}, {"profile", Object{{"facebook_id", id}, {"score", score}}}});
  }

  WebHandler backend = LocalBackend::Handler(dataFolder / "backend.db");
};

TEST_F(LocalBackendTest, OnlyOtherProgressFromAnotherDeviceIsAConflict) {
  // An id that has not logged in is refused with -102, and a login without an id with -103.
  EXPECT_EQ(Send("UpdateUserData", "ada", "phone", 1), -102);
  EXPECT_EQ(CallForSong("SongScoreUpdate", "ada", 1)["result_code"].AsInt(), -102);
  EXPECT_EQ(Send("Login", "", "phone", 1), -103);
  EXPECT_EQ(Send("Login", "ada", "phone", 1), 1);
  // The same device may bring other progress. From a second device, 3 diamonds against the phone's
  // 2 give the conflict code 2, while an equal 2 is accepted.
  EXPECT_EQ(Send("Login", "ada", "phone", 2), 1);
  EXPECT_EQ(Send("Login", "ada", "tablet", 3), 2);
  EXPECT_EQ(Send("Login", "ada", "tablet", 2), 1);
}

TEST_F(LocalBackendTest, ARankingIsTheTenBestAndTheCallersNeighboursByUploadedScores) {
  for (int rank = 1; rank <= 20; ++rank) {
    const std::string id = "player" + std::to_string(rank);
    Send("Login", id, "phone", 0);
    // The scores fall from 99 for player1 to 80 for player20, so each player's number is also the
    // expected rank.
    CallForSong("SongScoreUpdate", id, 100 - rank);
  }
  // A lower score must not replace the 99, or player1 would drop to the last place.
  CallForSong("SongScoreUpdate", "player1", 5);

  // The 1000 sent along with the question is not counted: player16 stays sixteenth with the
  // uploaded 84.
  const JsonValue answer = CallForSong("GetEachSongRanking", "player16", 1000);
  std::vector<int> ranks;
  for (const JsonValue& row : answer["data"].Items()) {
    ranks.push_back(row["rank"].AsInt());
    EXPECT_EQ(row["facebook_id"].AsString(), "player" + std::to_string(ranks.back()));
  }
  // Ranks 1 to 10, then three on either side of 16, which makes 13 to 19. Ranks 11, 12 and 20 are
  // left out.
  EXPECT_EQ(ranks, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19}));
}

}  // namespace
