// The reports that wait to be sent.
#pragma once

#include "catalogue/contentservice/Repository.h"
#include "catalogue/contentservice/RequestEntity.h"

namespace QCM::Persistance::Repositories {

class RequestRepository : public Repository<Entities::RequestEntity> {
 public:
  explicit RequestRepository(Database& database)
      : Repository(Dao::Dao<Entities::RequestEntity>(database, "Request")) {}
};

}  // namespace QCM::Persistance::Repositories
