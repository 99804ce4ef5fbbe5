// Opens the content service's store of numbered databases, with the tables that it keeps.
#pragma once

#include <memory>

class Database;

namespace QCM::Persistance::Helpers {

std::unique_ptr<Database> BuildDatabase(int dbNumber);

}  // namespace QCM::Persistance::Helpers
