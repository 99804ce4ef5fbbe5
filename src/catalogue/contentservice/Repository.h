// A first-in first-out queue of entities in memory that mirrors their table, so that it survives a restart
// and is counted and taken from without a query.
#pragma once

#include <algorithm>
#include <deque>

#include "catalogue/contentservice/Dao.h"
#include "engine/core/Log.h"

namespace QCM::Persistance::Repositories {

template <Dao::StoredAsJson T>
class Repository {
 public:
  virtual ~Repository() = default;

  /// The stored entities, oldest first, in place of those in memory.
  virtual void Initialize() {
    const std::vector<T> stored = _dao.LoadAll();
    entities_.assign(stored.begin(), stored.end());
  }
  /// False when the entity could not be stored; it then waits in memory for this run only.
  virtual bool Enqueue(T entity) {
    const bool isSaved = _dao.Save(entity);
    if (!isSaved) Log::Error("Request entity save failed, entity: {}", entity.ToString());
    entities_.push_back(std::move(entity));
    return isSaved;
  }
  /// The queue must not be empty.
  virtual T Dequeue() {
    T oldest = entities_.at(0);
    entities_.pop_front();
    _dao.Remove(oldest.GetId());
    return oldest;
  }
  virtual void Clear() {
    entities_.clear();
    _dao.RemoveAll();
  }

  int Count() const { return int(entities_.size()); }
  /// Oldest first.
  const std::deque<T>& TEntities() const { return entities_; }
  /// When it is still queued.
  void Remove(const T& entity) {
    const auto found = std::ranges::find(entities_, entity);
    if (found == entities_.end()) return;
    _dao.Remove(entity.GetId());
    entities_.erase(found);
  }

 protected:
  explicit Repository(Dao::Dao<T> dao) : _dao(std::move(dao)) {}

  Dao::Dao<T> _dao;

 private:
  std::deque<T> entities_;
};

}  // namespace QCM::Persistance::Repositories
