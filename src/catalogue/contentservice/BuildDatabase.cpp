#include "catalogue/contentservice/BuildDatabase.h"

#include "engine/core/Log.h"
#include "engine/device/Database.h"
#include "engine/device/Device.h"

namespace QCM::Persistance::Helpers {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS Request (Id INTEGER PRIMARY KEY AUTOINCREMENT, Json TEXT NOT NULL)";

}  // namespace

std::unique_ptr<Database> BuildDatabase(int dbNumber) {
  // In a folder of its own, where no download's name can reach it.
  const auto folder = Device::Current().PersistentFolder() / "reports";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Log::Info("BuildDatabase: {}", error.message());
  return std::make_unique<Database>(folder / fmt::format("db{}.db", dbNumber), kSchema);
}

}  // namespace QCM::Persistance::Helpers
