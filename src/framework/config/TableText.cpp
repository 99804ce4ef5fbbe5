/*
 * Splits a table's text into lines, skips the headers and passes each remaining row to the
 * caller's reader. The reader pulls its columns in order through TableRow, and the first bad row
 * ends the whole read.
 */
#include "framework/config/TableText.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"

namespace {
constexpr std::size_t kHeaderLines = 2;
}

TableRow::TableRow(std::string_view line) : fields_(Strings::Split(line, ',')) {}

std::string TableRow::NextField() {
  // Counts reads past the end too, which is how a short row is noticed afterwards.
  const std::size_t index = columnsRead_++;
  return index < fields_.size() ? Strings::Trim(fields_[index]) : "";
}

void TableRow::Read(std::string& column) { column = NextField(); }
void TableRow::Read(int& column) { column = ParseInt(NextField()).value_or(0); }
void TableRow::Read(std::int64_t& column) { column = ParseInt64(NextField()).value_or(0); }
void TableRow::Read(float& column) { column = ParseFloat(NextField()).value_or(0); }

bool ReadTableRows(std::string_view text, TableLineEnds lineEnds,
                   const std::function<void(TableRow&)>& read) {
  const auto lines =
      Strings::Split(lineEnds == TableLineEnds::Any ? Strings::Replace(text, "\r\n", "\n") : text, '\n');
  for (std::size_t i = kHeaderLines; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    TableRow row(lines[i]);
    read(row);
    // Checked after reading: 3 fields for 4 columns fail the table, while surplus fields are
    // ignored.
    if (row.FieldCount() < row.ColumnsRead()) {
      Log::Error("Shit!Parse error! Line {} has {} of {} fields", i + 1, row.FieldCount(), row.ColumnsRead());
      return false;
    }
    if (!row.Rejection().empty()) {
      Log::Error("Shit!Parse error! Line {}: {}", i + 1, row.Rejection());
      return false;
    }
  }
  return lines.size() > kHeaderLines;
}
