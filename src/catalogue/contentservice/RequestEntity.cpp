#include "catalogue/contentservice/RequestEntity.h"

#include <fmt/format.h>

namespace QCM::Persistance::Entities {

std::string RequestEntity::ToString() const { return fmt::format("Id : {},json : {}", Id, Json); }

}  // namespace QCM::Persistance::Entities
