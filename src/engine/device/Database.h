// An SQLite file. Values reach a statement only as bound parameters. One thread at a time may use it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Result.h"

struct sqlite3;
struct sqlite3_stmt;

/// A parameter or a cell. A cell of another type reads as 0 or "".
class SqlValue : public std::variant<std::monostate, std::int64_t, double, std::string> {
 public:
  using variant::variant;
  SqlValue(std::string_view text) : variant(std::string(text)) {}

  bool IsNull() const { return index() == 0; }
  std::int64_t Int() const;
  double Real() const;
  const std::string& Text() const;
};

using SqlRow = std::vector<SqlValue>;

class Database {
 public:
  /// Opens or makes the file and runs `schema` ("CREATE TABLE IF NOT EXISTS ...; ..."). A damaged file is set
  /// aside under another name. Where no file can be used, an error is logged and the data lives in memory.
  Database(std::filesystem::path file, const std::string& schema);
  Database(const Database&) = delete;
  ~Database();

  /// Runs one statement with its `?` parameters and gives its rows. A failure is also logged. What has been
  /// committed survives a kill of the process.
  Result<std::vector<SqlRow>> Query(std::string_view sql, const SqlRow& parameters = {});
  /// The same for a statement without rows.
  bool Run(std::string_view sql, const SqlRow& parameters = {}) { return bool(Query(sql, parameters)); }
  /// Keeps all that `work` did, or nothing if it throws or one of its statements fails. May be nested.
  bool Transaction(const std::function<void()>& work);

  std::int64_t LastInsertedId() const;
  /// By the latest statement.
  int ChangedRows() const;

 private:
  int Open(const std::string& name, const std::string& schema);
  int CopyToMemory(const std::string& schema);
  void Close();
  bool SetAside();
  Failure Fail();

  std::filesystem::path file_;
  sqlite3* connection_ = nullptr;
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
  int openTransactions_ = 0;
  bool transactionFailed_ = false;
};
