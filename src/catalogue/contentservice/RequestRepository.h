// The reports that wait to be sent: a queue in memory that mirrors a table, and so survives a restart.
#pragma once

#include <deque>
#include <functional>

#include "engine/device/Database.h"

namespace QCM::Persistance {

struct RequestEntity {
  std::int64_t GetId() const { return Id; }
  /// Takes the key that the database gave the row.
  void OnGenId(std::int64_t id) { Id = id; }
  std::string ToString() const;
  bool operator==(const RequestEntity&) const = default;
  std::size_t GetHashCode() const {
    constexpr std::size_t kSpread = 397;
    return (std::hash<std::int64_t>()(Id) * kSpread) ^ std::hash<std::string>()(Json);
  }

  /// The row's key; 0 for a report that could not be stored.
  std::int64_t Id = 0;
  std::string Json;
};

class RequestRepository {
 public:
  /// Opens the database of that number and loads its queue.
  explicit RequestRepository(int dbNumber);

  /// False when the report could not be stored; it then waits for this run only.
  bool Enqueue(RequestEntity entity);
  /// The queue must not be empty.
  RequestEntity Dequeue();
  void Remove(const RequestEntity& entity);
  void Clear();
  int Count() const { return int(entities_.size()); }
  /// Oldest first.
  const std::deque<RequestEntity>& TEntities() const { return entities_; }

 private:
  Database db_;
  std::deque<RequestEntity> entities_;
};

}  // namespace QCM::Persistance
