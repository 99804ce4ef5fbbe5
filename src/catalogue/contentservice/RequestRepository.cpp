#include "catalogue/contentservice/RequestRepository.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace QCM::Persistance {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS Request (Id INTEGER PRIMARY KEY AUTOINCREMENT, Json TEXT NOT NULL)";

// In a folder of its own, where no download's name can reach it.
std::filesystem::path FileOf(int dbNumber) {
  const auto folder = Device::Current().PersistentFolder() / "reports";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Log::Info("BuildDatabase: {}", error.message());
  return folder / fmt::format("db{}.db", dbNumber);
}

}  // namespace

std::string RequestEntity::ToString() const { return fmt::format("Id : {},json : {}", Id, Json); }

RequestRepository::RequestRepository(int dbNumber) : db_(FileOf(dbNumber), kSchema) {
  const auto rows = db_.Query("SELECT Id, Json FROM Request ORDER BY Id");
  if (!rows) return;
  for (const SqlRow& row : *rows) entities_.push_back({row[0].Int(), row[1].Text()});
}

bool RequestRepository::Enqueue(RequestEntity entity) {
  const bool isSaved = db_.Run("INSERT INTO Request (Json) VALUES (?)", {entity.Json});
  entity.OnGenId(isSaved ? db_.LastInsertedId() : 0);
  if (!isSaved) Log::Error("Request entity save failed, entity: {}", entity.ToString());
  entities_.push_back(std::move(entity));
  return isSaved;
}

RequestEntity RequestRepository::Dequeue() {
  RequestEntity oldest = entities_.at(0);
  Remove(oldest);
  return oldest;
}

void RequestRepository::Remove(const RequestEntity& entity) {
  const auto found = std::ranges::find(entities_, entity);
  if (found == entities_.end()) return;
  db_.Run("DELETE FROM Request WHERE Id = ?", {entity.GetId()});
  entities_.erase(found);
}

void RequestRepository::Clear() {
  entities_.clear();
  db_.Run("DELETE FROM Request");
}

}  // namespace QCM::Persistance
