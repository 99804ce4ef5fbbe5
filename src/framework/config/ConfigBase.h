// A table of records. Records are shared, so one stays valid after its table has been replaced.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>

#include "engine/device/Resources.h"
#include "framework/config/TableText.h"

namespace RUverevave::Config {

struct ConfigStatus {
  enum class Status { Initial, Loaded };
  Status status = Status::Initial;
};

/// What the registry knows of any table.
class ConfigTable {
 public:
  virtual ~ConfigTable() = default;
  /// False, and no records, when the text is rejected.
  virtual bool SetDataFromText(std::string_view text) = 0;
};

/// T lists its columns for TableRow.
template <class T, TableLineEnds kLineEnds = TableLineEnds::Any>
class ConfigBase : public ConfigTable {
 public:
  using Records = std::vector<std::shared_ptr<T>>;
  template <class U>
  using IndexField = std::map<U, std::any>;

  /// Null when there is no such resource.
  template <class U>
  static std::shared_ptr<U> LoadDataFromAssetPath(std::string_view path) {
    const auto text = Resources::Read(path);
    if (!text) return nullptr;
    auto table = std::make_shared<U>();
    table->SetDataFromText(*text);
    return table;
  }

  static std::optional<Records> LoadDataFromText(std::string_view text) {
    Records rows;
    const auto read = [&](TableRow& row) { rows.emplace_back(std::make_shared<T>())->Columns(row); };
    if (!ReadTableRows(text, kLineEnds, read)) return std::nullopt;
    return rows;
  }

  bool SetDataFromText(std::string_view text) override {
    auto rows = LoadDataFromText(text);
    records = rows ? std::move(*rows) : Records();
    return rows.has_value();
  }

  int Count() const { return int(records.size()); }
  /// Null outside the table.
  std::shared_ptr<T> operator[](std::int64_t position) const {
    return Has(position) ? records[position] : nullptr;
  }
  void Set(std::int64_t position, std::shared_ptr<T> record) {
    if (Has(position)) records[position] = std::move(record);
  }
  auto begin() const { return records.begin(); }
  auto end() const { return records.end(); }

  Records records;
  IndexField<std::string> indices;
  ConfigStatus cofStatus;

 protected:
  /// The first record with that value in that column, or null.
  template <class Value>
  std::shared_ptr<T> FindFirst(Value T::*column, const Value& value) const {
    for (const auto& record : records) {
      if ((*record).*column == value) return record;
    }
    return nullptr;
  }

 private:
  bool Has(std::int64_t position) const { return position >= 0 && position < Count(); }
};

}  // namespace RUverevave::Config
