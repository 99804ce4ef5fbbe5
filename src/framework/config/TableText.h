// The text form of all tables: two header lines, then a row a line, with commas and no quoting.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Hands a row's fields to a record, which lists its columns once:
///
///   void Columns(TableRow& row) { row(ID, Name); }
///
/// A field that is not a number gives a numeric column 0.
class TableRow {
 public:
  explicit TableRow(std::string_view line);

  template <class... Column>
  void operator()(Column&... columns) {
    (Read(columns), ...);
  }

  /// Fails the table, for a field that the record cannot accept.
  void Reject(std::string reason) { rejection_ = std::move(reason); }
  const std::string& Rejection() const { return rejection_; }

  std::size_t FieldCount() const { return fields_.size(); }
  std::size_t ColumnsRead() const { return columnsRead_; }

 private:
  std::string NextField();
  void Read(std::string& column);
  void Read(int& column);
  void Read(std::int64_t& column);
  void Read(float& column);

  std::vector<std::string> fields_;
  std::size_t columnsRead_ = 0;
  std::string rejection_;
};

/// With LineFeedOnly, a blank line that ends in "\r\n" counts as a row, and so fails the table.
enum class TableLineEnds { Any, LineFeedOnly };

/// Calls `read` for each row. False when the text is too short to be a table or, with an error line, when a
/// row has too few fields or is rejected.
bool ReadTableRows(std::string_view text, TableLineEnds lineEnds, const std::function<void(TableRow&)>& read);
