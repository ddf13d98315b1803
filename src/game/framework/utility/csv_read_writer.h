#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// Comma-separated text, for developer tools. A field can't span lines. Files are those of the data folder.
namespace ilyra::CsvReadWriter {

struct CsvRow : std::vector<std::string> {
  using vector::vector;

  // The whole line as it was read or written.
  std::string LineText;
};

class CsvFileReader {
 public:
  explicit CsvFileReader(std::istream& stream) : stream(stream) {}
  explicit CsvFileReader(const std::string& fileName);

  // False at the end of the input and at an empty line.
  bool ReadRow(CsvRow& row);

 private:
  std::shared_ptr<std::istream> file;
  std::istream& stream;
};

class CsvFileWriter {
 public:
  explicit CsvFileWriter(std::ostream& stream) : stream(stream) {}
  // The file is written when the writer is destroyed.
  explicit CsvFileWriter(const std::string& fileName);

  void WriteRow(CsvRow& row);

 private:
  std::shared_ptr<std::ostream> file;
  std::ostream& stream;
};

}  // namespace ilyra::CsvReadWriter
