// A table of entities, each row an entity's key and its JSON text. Keys count up and are never given twice.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "catalogue/contentservice/IEntity.h"
#include "engine/device/Database.h"

namespace QCM::Persistance::Dao {

template <class T>
concept StoredAsJson = Entities::IEntity<T> && requires(const T& kept) {
  { kept.Json } -> std::convertible_to<std::string>;
  T{std::int64_t(), std::string()};
};

template <StoredAsJson T>
class Dao {
 public:
  /// The table has an auto-increment key "Id" and a text "Json".
  Dao(Database& database, std::string table) : Auto(database), Table(std::move(table)) {}

  /// Gives the entity a new key and stores it. An entity that could not be stored keeps no key (0).
  bool Save(T& entity) {
    const bool isSaved = Auto.Transaction([&] {
      entity.OnGenId(GenerateNewId());
      if (entity.GetId() > 0) {
        Auto.Run(Sql("INSERT INTO {} (Id, Json) VALUES (?, ?)"), {entity.GetId(), std::string(entity.Json)});
      }
    });
    if (!isSaved || entity.GetId() <= 0) entity.OnGenId(0);
    return entity.GetId() > 0;
  }

  /// In the order of their keys.
  std::vector<T> LoadAll() {
    std::vector<T> entities;
    const auto rows = Auto.Query(Sql("SELECT Id, Json FROM {} ORDER BY Id"));
    if (!rows) return entities;
    for (const SqlRow& row : *rows) entities.push_back(T{row[0].Int(), row[1].Text()});
    return entities;
  }

  void Remove(std::int64_t key) { Auto.Run(Sql("DELETE FROM {} WHERE Id = ?"), {key}); }

  void RemoveAll() {
    Auto.Transaction([this] {
      for (const T& entity : LoadAll()) Remove(entity.GetId());
    });
  }

  /// Moves the table's key counter on by one; 0 when it cannot.
  std::int64_t GenerateNewId() {
    std::int64_t id = 0;
    const bool isCounted = Auto.Transaction([&] {
      // A table's counter appears with its first row, and should never fall behind the keys in use.
      const auto next =
          Auto.Query(Sql("SELECT MAX(COALESCE((SELECT seq FROM sqlite_sequence WHERE name = ?), 0), "
                         "COALESCE((SELECT MAX(Id) FROM {}), 0)) + 1"),
                     {Table});
      if (!next || next->empty()) return;
      id = (*next)[0][0].Int();
      Auto.Run("UPDATE sqlite_sequence SET seq = ? WHERE name = ?", {id, Table});
      if (Auto.ChangedRows() == 0)
        Auto.Run("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)", {Table, id});
    });
    return isCounted ? id : 0;
  }

  Database& Auto;
  const std::string Table;

 private:
  std::string Sql(fmt::format_string<std::string> statement) const {
    return fmt::format(statement, "\"" + Table + "\"");
  }
};

}  // namespace QCM::Persistance::Dao
