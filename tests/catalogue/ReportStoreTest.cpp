/*
 * Checks the stored queue of requests: rows come back in the next run in key order, keys are not
 * reused, and a request the database refuses still waits in memory. BuildDatabase opens the file
 * and Initialize loads its rows; from then on a change to the queue must show in the table too.
 * Reloaded proves that by opening the same file with a second queue, and one test works on the Dao
 * directly.
 */
#include "catalogue/contentservice/BuildDatabase.h"
#include "catalogue/contentservice/RequestRepository.h"
#include "engine/device/Device.h"
#include "support/EngineTest.h"

using QCM::Persistance::Entities::RequestEntity;
using QCM::Persistance::Helpers::BuildDatabase;
using QCM::Persistance::Repositories::RequestRepository;
using testing::Contains;
using testing::ElementsAre;

namespace {

class ReportStoreTest : public EngineTest {
 protected:
  static std::vector<std::string> Queued(const RequestRepository& queue) {
    std::vector<std::string> texts;
    for (const RequestEntity& entity : queue.TEntities()) texts.push_back(entity.ToString());
    return texts;
  }
  /// The queue as the next run finds it.
  static std::vector<std::string> Reloaded() {
    // The number selects the file: 3 opens the db3.db that the first test fills by hand.
    const auto database = BuildDatabase(3);
    RequestRepository queue(*database);
    queue.Initialize();
    return Queued(queue);
  }
};

TEST_F(ReportStoreTest, RowsOfAnEarlierRunAreLoadedInOrderAndNoKeyIsGivenTwice) {
  {
    // Rows as an earlier run of the game left them.
    Database earlier(
        Device::Current().PersistentFolder() / "reports" / "db3.db",
        "CREATE TABLE IF NOT EXISTS Request (Id INTEGER PRIMARY KEY AUTOINCREMENT, Json TEXT NOT NULL)");
    // The rows go in as 9, 5, 12, so the order 5, 9 found later comes from the keys and not from
    // the time of insertion.
    for (const auto& [id, json] : {std::pair{9, "{\"b\":2}"}, {5, "{\"a\":1}"}, {12, "{\"c\":3}"}}) {
      ASSERT_TRUE(earlier.Run("INSERT INTO Request (Id, Json) VALUES (?, ?)", {std::int64_t(id), json}));
    }
    // AUTOINCREMENT remembers 12 although its row is gone. Without it SQLite would take the
    // highest key left plus one, which is 10, instead of 13.
    ASSERT_TRUE(earlier.Run("DELETE FROM Request WHERE Id = 12"));
  }
  EXPECT_THAT(Reloaded(), ElementsAre("Id : 5,json : {\"a\":1}", "Id : 9,json : {\"b\":2}"));

  const auto database = BuildDatabase(3);
  RequestRepository queue(*database);
  queue.Initialize();
  EXPECT_TRUE(queue.Enqueue({.Json = "d"}));
  EXPECT_EQ(queue.Dequeue().GetId(), 5);
  const RequestEntity newest = queue.TEntities().back();
  EXPECT_EQ(newest.GetId(), 13) << "the key of a removed row is not given again";
  // Removes the row with the highest key once more, this time through the queue. The next request
  // must get 14, although 9 is then the highest key in the table.
  queue.Remove(newest);
  EXPECT_TRUE(queue.Enqueue({.Json = "e"}));
  EXPECT_THAT(Queued(queue), ElementsAre("Id : 9,json : {\"b\":2}", "Id : 14,json : e"));
  EXPECT_EQ(Reloaded(), Queued(queue));

  // Clear empties the list and the table but not the key counter: 13 and 14 have been used, so the
  // next request gets 15.
  queue.Clear();
  EXPECT_EQ(queue.Count(), 0);
  EXPECT_THAT(Reloaded(), testing::IsEmpty());
  EXPECT_TRUE(queue.Enqueue({.Json = "f"}));
  EXPECT_THAT(Reloaded(), ElementsAre("Id : 15,json : f"));
}

TEST_F(ReportStoreTest, TheTableCounterCountsByOneAndSavesUnderTheKeyItGave) {
  const auto database = BuildDatabase(3);
  QCM::Persistance::Dao::Dao<RequestEntity> requests(*database, "Request");
  // Each call uses up a key without writing a row, so the first saved entity gets 3. RemoveAll
  // does not set the counter back either, and the next key is 4.
  EXPECT_EQ(requests.GenerateNewId(), 1);
  EXPECT_EQ(requests.GenerateNewId(), 2);
  RequestEntity entity{.Json = "x"};
  EXPECT_TRUE(requests.Save(entity));
  // Save writes the key into the entity it was given, which is how the caller can later name the
  // row.
  EXPECT_EQ(entity.GetId(), 3);
  EXPECT_THAT(requests.LoadAll(), ElementsAre(entity));
  requests.RemoveAll();
  EXPECT_THAT(requests.LoadAll(), testing::IsEmpty());
  EXPECT_EQ(requests.GenerateNewId(), 4);

  // No such table exists, so the save fails and the 7 the entity came with is replaced by 0.
  QCM::Persistance::Dao::Dao<RequestEntity> missing(*database, "Missing");
  RequestEntity lost{.Id = 7, .Json = "y"};
  EXPECT_FALSE(missing.Save(lost));
  EXPECT_EQ(lost.GetId(), 0) << "a report that was not stored has no row to remove";
  log.errors.clear();
}

TEST_F(ReportStoreTest, AReportThatCannotBeStoredIsLoggedAndWaitsInMemory) {
  // A table that takes no more rows, as on a full disk.
  Database refusing(
      dataFolder.Path() / "refusing.db",
      "CREATE TABLE IF NOT EXISTS Request (Id INTEGER PRIMARY KEY AUTOINCREMENT, Json TEXT NOT NULL);"
      "CREATE TRIGGER IF NOT EXISTS Full BEFORE INSERT ON Request BEGIN SELECT RAISE(ABORT, 'full'); END");
  RequestRepository queue(refusing);
  queue.Initialize();
  // The trigger aborts the insert, but loading still works. False means that the row was not
  // stored; the request stays in the queue with key 0.
  EXPECT_FALSE(queue.Enqueue({.Json = "{\"a\":1}"}));
  EXPECT_THAT(Queued(queue), ElementsAre("Id : 0,json : {\"a\":1}"));
  EXPECT_THAT(log.errors, Contains("Request entity save failed, entity: Id : 0,json : {\"a\":1}"));
}

}  // namespace
