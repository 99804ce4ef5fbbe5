/*
 * Keeps one SQLite connection and a cache of statements prepared on it. The constructor tries the
 * file itself, then a new file once a damaged one is set aside, then a copy in memory, and last an
 * empty database in memory. Query() binds, steps and resets one cached statement, and its SQLite
 * errors pass through Fail(), which also marks an open transaction as lost. Transaction() counts
 * its nesting, and only the outermost level begins, commits or rolls back.
 */
#include "engine/device/Database.h"

#include <sqlite3.h>

#include "engine/core/Encoding.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBusyMilliseconds = 250;
// With a write-ahead log a commit is one append that needs no flush to outlive the process.
constexpr const char* kSetUp = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;";

int BindValue(sqlite3_stmt* statement, int place, const SqlValue& value) {
  if (value.IsNull()) return sqlite3_bind_null(statement, place);
  if (std::holds_alternative<std::int64_t>(value)) return sqlite3_bind_int64(statement, place, value.Int());
  if (std::holds_alternative<double>(value)) return sqlite3_bind_double(statement, place, value.Real());
  // SQLITE_STATIC makes SQLite keep a pointer to the caller's text, so it must live until Query()
  // clears the bindings.
  return sqlite3_bind_text64(statement, place, value.Text().data(), value.Text().size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

SqlValue CellAt(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return std::int64_t(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default:
      // Text and blobs are both read with their length, so zero bytes survive; an empty blob gives
      // null and an empty range.
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
  }
}

int CheckPages(sqlite3* connection) {
  const auto stopUnlessSound = [](void*, int, char** cells, char**) {
    // The check gives "ok" or the first problem as its row. A nonzero return stops it with
    // SQLITE_ABORT, which is then reported as damage.
    return int(!cells[0] || std::string_view(cells[0]) != "ok");
  };
  const int status = sqlite3_exec(connection, "PRAGMA quick_check(1)", stopUnlessSound, nullptr, nullptr);
  return status == SQLITE_ABORT ? SQLITE_CORRUPT : status;
}

}  // namespace

std::int64_t SqlValue::Int() const {
  const auto* whole = std::get_if<std::int64_t>(this);
  return whole ? *whole : 0;
}

double SqlValue::Real() const {
  const auto* real = std::get_if<double>(this);
  // A whole number converts, so 3 reads as 3.0, while Int() gives 0 for 2.5.
  return real ? *real : double(Int());
}

const std::string& SqlValue::Text() const {
  static const std::string kNone;
  const auto* text = std::get_if<std::string>(this);
  return text ? *text : kNone;
}

Database::Database(fs::path file, const std::string& schema) : file_(std::move(file)) {
  std::error_code reportedByOpening;
  fs::create_directories(file_.parent_path(), reportedByOpening);

  int status = Open(file_, schema);
  // Only damage moves the file away; one that is busy or cannot be opened stays where it is.
  if ((status == SQLITE_CORRUPT || status == SQLITE_NOTADB) && SetAside()) status = Open(file_, schema);
  if (status == SQLITE_OK) return;
  Log::Error("{} cannot be used, so changes last only until the game ends: {}", file_.string(),
             sqlite3_errstr(status));
  if (CopyToMemory(schema) != SQLITE_OK) Open(":memory:", schema);
}

Database::~Database() { Close(); }

int Database::Open(const std::string& name, const std::string& schema) {
  Close();
  int status = sqlite3_open(name.c_str(), &connection_);
  if (status != SQLITE_OK) return status;
  sqlite3_busy_timeout(connection_, kBusyMilliseconds);
  // A damaged file must stay as it is found, so closing may not fold the log into it.
  sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Opening alone does not read the file, so this is where a damaged one first shows.
  status = CheckPages(connection_);
  if (status != SQLITE_OK) return status;
  sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return sqlite3_exec(connection_, (kSetUp + schema).c_str(), nullptr, nullptr, nullptr);
}

// On a full or read-only disk the log cannot be made, but the file itself can still be read.
int Database::CopyToMemory(const std::string& schema) {
  Close();
  sqlite3_open(":memory:", &connection_);
  const std::string address =
      "file:" + Encoding::EscapeUrlValue(fs::absolute(file_).string()) + "?immutable=1";
  sqlite3* source = nullptr;
  int status = sqlite3_open_v2(address.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  if (status == SQLITE_OK) {
    sqlite3_backup* copy = sqlite3_backup_init(connection_, "main", source, "main");
    status = copy && sqlite3_backup_step(copy, -1) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
    sqlite3_backup_finish(copy);
  }
  sqlite3_close(source);
  return status == SQLITE_OK ? sqlite3_exec(connection_, schema.c_str(), nullptr, nullptr, nullptr) : status;
}

void Database::Close() {
  // SQLite refuses to close a connection that still has prepared statements.
  for (const auto& entry : statements_) sqlite3_finalize(entry.second);
  statements_.clear();
  sqlite3_close(std::exchange(connection_, nullptr));
}

bool Database::SetAside() {
  Close();
  std::error_code error;
  std::string aside = file_.string() + ".damaged";
  for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.damaged{}", file_.string(), n);
  fs::rename(file_, aside, error);
  if (error) return false;
  // A log left behind would be taken for that of the new file. The error is ignored, as either
  // companion may be missing.
  for (const char* companion : {"-wal", "-shm"})
    fs::rename(file_.string() + companion, aside + companion, error);
  Log::Error("{} is damaged and was set aside as {}", file_.string(), aside);
  return true;
}

Failure Database::Fail() {
  // Without effect outside a transaction, as the outermost Transaction() clears it first.
  transactionFailed_ = true;
  Failure failure{fmt::format("{}: {}", file_.string(), sqlite3_errmsg(connection_))};
  Log::Error(failure.reason);
  return failure;
}

Result<std::vector<SqlRow>> Database::Query(std::string_view sql, const SqlRow& parameters) {
  // SQLite may have rolled back by itself, and would commit the remaining statements one by one.
  if (openTransactions_ > 0 && transactionFailed_) return Failure{"The transaction has already failed"};

  // Keyed by the exact text, so repeated calls skip the parsing.
  auto known = statements_.find(sql);
  if (known == statements_.end()) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection_, sql.data(), int(sql.size()), &prepared, nullptr) != SQLITE_OK)
      return Fail();
    known = statements_.emplace(sql, prepared).first;
  }
  sqlite3_stmt* statement = known->second;

  int status = SQLITE_OK;
  for (int i = 0; i < std::ssize(parameters) && status == SQLITE_OK; ++i) {
    status = BindValue(statement, i + 1, parameters[i]);
  }
  std::vector<SqlRow> rows;
  if (status == SQLITE_OK) {
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
      SqlRow& row = rows.emplace_back();
      for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(CellAt(statement, i));
    }
  }
  // Drops the pointers into `parameters`, and makes a parameter omitted in a later call read as
  // NULL.
  sqlite3_clear_bindings(statement);
  if (status == SQLITE_DONE) {
    sqlite3_reset(statement);
    return rows;
  }
  // The message is fetched before the reset, which could replace it.
  Failure failure = Fail();
  sqlite3_reset(statement);
  return failure;
}

bool Database::Transaction(const std::function<void()>& work) {
  if (openTransactions_ == 0) {
    // Cleared before BEGIN, because a BEGIN that fails sets it again, and then the statements in
    // `work` are refused.
    transactionFailed_ = false;
    Run("BEGIN");
  }
  ++openTransactions_;
  const auto finish = [this] {
    // An inner level commits nothing: its failure, even one whose exception the outer `work`
    // catches, undoes the whole.
    if (--openTransactions_ > 0) return !transactionFailed_;
    if (!transactionFailed_ && Run("COMMIT")) return true;
    // Not sent through Run(), so that no error is logged if SQLite has already rolled back.
    sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };
  try {
    work();
  } catch (...) {
    transactionFailed_ = true;
    finish();
    throw;
  }
  return finish();
}

std::int64_t Database::LastInsertedId() const { return sqlite3_last_insert_rowid(connection_); }

// Counts the latest INSERT, UPDATE or DELETE; a SELECT after it leaves the number unchanged.
int Database::ChangedRows() const { return sqlite3_changes(connection_); }
