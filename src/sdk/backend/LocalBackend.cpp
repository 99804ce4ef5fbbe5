/*
 * Serves the backend's functions from a local player store. The end of a request's path picks the
 * function, the body is parsed as JSON, and the function's Outcome is wrapped in a result object.
 * Refusals travel as result codes in an ordinary response, and only an unknown function gives a
 * 404. Login is the one function that creates a profile, so it must succeed before a player's
 * updates and scores are accepted.
 */
#include "sdk/backend/LocalBackend.h"

#include <algorithm>
#include <chrono>

#include "engine/device/Device.h"
#include "engine/net/Web.h"
#include "sdk/backend/PlayerStore.h"

namespace LocalBackend {
namespace {

enum Code { kOk = 1, kConflict = 2, kFailed = -101, kNoSuchAccount = -102, kBadQuery = -103 };

/// A ranking is the best players, and then those next to the caller.
constexpr int kBestShown = 10, kNeighboursShown = 3;

struct Outcome {
  Code code = kOk;
  JsonValue data;
  bool isNew = false;
};

Code CodeOf(bool stored) { return stored ? kOk : kFailed; }

// Only these members count, so a changed name, for example, is no conflict.
bool HaveSameProgress(const JsonValue& one, const JsonValue& other) {
  for (const char* member :
       {"diamond", "shopItemOwned", "shopAdWatched", "listSongIDUnlocked", "listSessionData"}) {
    if (one[member] != other[member]) return false;
  }
  return true;
}

/// The device that wrote the stored copy may always replace it; another must have the same progress.
Outcome Login(PlayerStore& store, const JsonValue& body) {
  const JsonValue& sent = body["user_data_raw"];
  const std::string id = sent["facebook_id"].AsString();
  if (id.empty()) return {kBadQuery};
  const JsonValue stored = store.ProfileOf(id);
  // Suppose device A wrote the stored copy. Device B with another diamond count gets kConflict and
  // that copy, and nothing is written; A with the same data replaces it.
  if (!stored.IsNull() && stored["device_id"] != sent["device_id"] && !HaveSameProgress(stored, sent)) {
    return {kConflict, stored};
  }
  // The stored copy was read before this write, so isNew tells whether a profile was there
  // beforehand.
  return {CodeOf(store.StoreProfile(id, sent)), sent, stored.IsNull()};
}

Outcome UpdateUserData(PlayerStore& store, const JsonValue& body) {
  const JsonValue& sent = body["user_data_raw"];
  if (!sent.IsObject()) return {kBadQuery};
  const std::string id = sent["facebook_id"].AsString();
  // An update never creates an account. Unlike Login, it also replaces the profile without
  // comparing devices or progress.
  if (store.ProfileOf(id).IsNull()) return {kNoSuchAccount};
  return {CodeOf(store.StoreProfile(id, sent)), sent};
}

Outcome SongScoreUpdate(PlayerStore& store, const JsonValue& body) {
  const JsonValue& player = body["profile"];
  const auto song = body["song_id"].WholeNumber();
  if (!song || !player.IsObject()) return {kBadQuery};
  const std::string id = player["facebook_id"].AsString();
  if (store.ProfileOf(id).IsNull()) return {kNoSuchAccount};
  // Comes after the account check, because the country is a column of the player's row and needs
  // that row to exist.
  store.NoteCountry(id, player["countryCode"].AsString());
  return {CodeOf(store.KeepBestScore(id, *song, player["score"].AsInt())), body};
}

/// The score in the query is not taken: only what was uploaded counts.
Outcome Ranking(PlayerStore& store, const JsonValue& body, bool amongFriends) {
  const JsonValue& caller = body["profile"];
  const auto song = body["song_id"].WholeNumber();
  if (!song) return {kBadQuery};
  const std::string id = caller["facebook_id"].AsString();
  store.NoteCountry(id, caller["countryCode"].AsString());

  auto scores = store.ScoresOf(*song);
  if (!scores) return {kFailed};
  if (amongFriends) {
    std::erase_if(*scores, [&](const PlayerStore::Score& each) {
      // The caller stays in the list even if their own friends list does not name them. Everybody
      // else must be in it.
      return each.id != id && std::ranges::count(caller["friends_id"].Items(), JsonValue(each.id)) == 0;
    });
  }
  // A caller without a score in this song leaves this at the end, and then only the best players
  // are sent.
  const auto own = std::ranges::find(*scores, id, &PlayerStore::Score::id);
  JsonValue::Array rows;
  for (auto each = scores->begin(); each != scores->end(); ++each) {
    // The place in the sorted list, counted from 1 after any filtering by friends. Equal scores
    // therefore get different ranks, and a rank among friends can be better than the one among
    // all.
    const auto rank = each - scores->begin() + 1;
    // With the caller at rank 20, ranks 1 to 10 and 17 to 23 are sent; at rank 12 the two groups
    // meet and give 1 to 15. The test against the end is needed, as otherwise the last three rows
    // would pass for neighbours of a caller who is not in the list.
    const bool isNeighbour = own != scores->end() && std::abs(each - own) <= kNeighboursShown;
    if (rank > kBestShown && !isNeighbour) continue;
    rows.push_back(JsonValue::Object{{"facebook_id", each->id},
                                     {"facebook_name", each->name},
                                     {"level", 0},
                                     {"score", each->score},
                                     {"rank", rank},
                                     {"countryCode", each->country}});
  }
  return {kOk, rows};
}

std::optional<Outcome> Call(PlayerStore& store, std::string_view path, const JsonValue& body) {
  // Only the end of the path is compared, so whatever address stands before it does not matter.
  if (path.ends_with("/functions/Login")) return Login(store, body);
  if (path.ends_with("/functions/UpdateUserData")) return UpdateUserData(store, body);
  if (path.ends_with("/functions/SongScoreUpdate")) return SongScoreUpdate(store, body);
  if (path.ends_with("/functions/GetEachSongRanking")) return Ranking(store, body, false);
  if (path.ends_with("/functions/QueryLevelRankFriendsInParse")) return Ranking(store, body, true);
  return std::nullopt;
}

WebResponse Answer(PlayerStore& store, const ServedRequest& request) {
  const auto body = JsonValue::Parse(request.body);
  // A body that does not parse reaches the function as null, so it gets no error of its own here.
  const auto outcome = Call(store, request.path, body ? *body : JsonValue());
  if (!outcome) return {.status = 404, .body = R"({"error":"There is no such function"})"};

  const JsonValue result = JsonValue::Object{
      {"result_code", int(outcome->code)},
      {"server_time", std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())},
      {"is_new", outcome->isNew},
      {"data", outcome->data},
      {"extra", ""}};
  return {.body = JsonValue(JsonValue::Object{{"result", result}}).Text()};
}

}  // namespace

WebHandler Handler(std::filesystem::path file) {
  // The store is held through a shared pointer, so copies of the handler work on the same one.
  return [file, store = std::make_shared<std::optional<PlayerStore>>()](const ServedRequest& request) {
    if (!*store) store->emplace(file);
    return Answer(**store, request);
  };
}

void Serve() { Web::Serve("backend", Handler(Device::Current().ServicesFolder() / "backend.db")); }

}  // namespace LocalBackend
