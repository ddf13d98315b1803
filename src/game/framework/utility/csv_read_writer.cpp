/*
 * Reads and writes comma-separated rows one line at a time, on a caller's stream or on a named
 * file that is held whole in memory. Reading strips the quotes that writing puts around fields
 * with commas or quotes.
 */
#include "game/framework/utility/csv_read_writer.h"

#include <sstream>

#include "engine/core/strings.h"
#include "engine/host/host.h"

namespace ilyra::CsvReadWriter {
namespace {

// Takes the next field, and the comma after it, off the line.
std::string TakeField(std::string_view& line) {
  std::string field(line.substr(0, line.find(',')));
  size_t end = 0;
  if (line.starts_with('"')) {
    end = line.find('"', 1);
    while (end != line.npos && line.substr(end).starts_with("\"\"")) end = line.find('"', end + 2);
    field = ReplaceAll(line.substr(1, end - 1), "\"\"", "\"");
  }
  // The search starts at the closing quote, so a comma inside quotes doesn't end the field: in
  // "a,b",c the quote is at 4 and the comma at 5.
  const size_t comma = line.find(',', end);
  line.remove_prefix(comma == line.npos ? line.size() : comma + 1);
  return field;
}

struct FileOnClose : std::ostringstream {
  explicit FileOnClose(std::string name) : name(std::move(name)) {}
  ~FileOnClose() override { host().files.Replace(name, str()); }

  std::string name;
};

}  // namespace

// A file that can't be read acts as an empty one, so the first ReadRow returns false.
CsvFileReader::CsvFileReader(const std::string& fileName)
    : file(std::make_shared<std::istringstream>(host().files.Read(fileName).value_or(""))), stream(*file) {}

bool CsvFileReader::ReadRow(CsvRow& row) {
  row.LineText.clear();
  std::getline(stream, row.LineText);
  if (row.LineText.ends_with('\r')) row.LineText.pop_back();
  // Returning before the row is cleared leaves the previous row's fields in place.
  if (row.LineText.empty()) return false;
  row.clear();
  for (std::string_view rest = row.LineText; !rest.empty();) row.push_back(TakeField(rest));
  return true;
}

CsvFileWriter::CsvFileWriter(const std::string& fileName)
    : file(std::make_shared<FileOnClose>(fileName)), stream(*file) {}

void CsvFileWriter::WriteRow(CsvRow& row) {
  row.LineText.clear();
  for (const std::string& field : row) {
    if (&field != &row.front()) row.LineText += ',';
    row.LineText += field.find_first_of("\",") == field.npos ? field : '"' + ReplaceAll(field, "\"", "\"\"") + '"';
  }
  stream << row.LineText << '\n';
}

}  // namespace ilyra::CsvReadWriter
