// What the report store can keep: an entity that takes the key which the database gives its row.
#pragma once

#include <concepts>
#include <cstdint>

namespace QCM::Persistance::Entities {

template <class T>
concept IEntity = requires(T entity, const T& kept, std::int64_t id) {
  { kept.GetId() } -> std::convertible_to<std::int64_t>;
  entity.OnGenId(id);
};

}  // namespace QCM::Persistance::Entities
