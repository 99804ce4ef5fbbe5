// One report that waits to be sent: its JSON text, under the key of its row.
#pragma once

#include <functional>
#include <string>

#include "catalogue/contentservice/IEntity.h"

namespace QCM::Persistance::Entities {

struct RequestEntity {
  std::int64_t GetId() const { return Id; }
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
static_assert(IEntity<RequestEntity>);

}  // namespace QCM::Persistance::Entities
