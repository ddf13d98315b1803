/*
 * Packs files into a zip archive held in memory, unpacks such an archive and computes hashes. No
 * file on disk is involved: libzip reads from and writes to buffer sources. Packing adds each file
 * to an archive over an empty source, closes it to make libzip write, then reads the bytes back
 * from that source. A source is counted by reference, and the handles here rely on that count.
 */
#include "platform/common/bundles/archive.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <zip.h>

#include <array>
#include <ctime>
#include <stdexcept>

#include "platform/common/owned_handle.h"

namespace ilyra {
namespace {

using Source = OwnedHandle<zip_source_t, zip_source_free>;
using Archive = OwnedHandle<zip_t, zip_discard>;

// The source only points at the bytes, so they must outlive it and any archive that reads from it.
Source SourceOver(std::string_view bytes) {
  return Source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
}

// The archive takes a share in the source.
Archive OpenArchive(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr));
  // On success the archive owns one reference and drops it when closed or discarded, so the
  // caller's handle needs another. A failed opening takes none, and an extra one would leak.
  if (archive) zip_source_keep(source.get());
  return archive;
}

// Archives store local time, so this date is the same in them in every time zone.
std::time_t FixedFileTime() {
  // Years count from 1900 and months from 0, so this is 1 January 2000. The -1 lets `mktime` find
  // out about daylight saving itself.
  std::tm date{.tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&date);
}

void Require(bool succeeded, std::string_view what) {
  if (!succeeded) throw std::runtime_error(fmt::format("Can't pack {}", what));
}

std::string BytesOf(const Source& source) {
  zip_stat_t stat;
  Require(zip_source_stat(source.get(), &stat) == 0 && zip_source_open(source.get()) == 0, "the archive");
  std::string bytes(stat.size, '\0');
  Require(zip_source_read(source.get(), bytes.data(), bytes.size()) == std::ssize(bytes), "the archive");
  return bytes;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  // Two digits for each byte keep the length at 64: 10 gives "0a" and not "a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Zip(const std::vector<AssetFile>& files) {
  const Source result = SourceOver({});
  Archive archive = OpenArchive(result, ZIP_TRUNCATE);
  Require(archive != nullptr, "the archive");
  for (const AssetFile& file : files) {
    const Source source = SourceOver(*file.bytes);
    const zip_int64_t index = zip_file_add(archive.get(), file.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Require(index >= 0, file.name);
    // Adding has handed one reference to the archive. This one makes up for the handle that ends
    // with the loop's turn, as the bytes are read only when the archive is closed.
    zip_source_keep(source.get());
    zip_file_set_mtime(archive.get(), index, FixedFileTime(), 0);
  }
  Require(zip_close(archive.get()) == 0, "the archive");
  std::ignore = archive.release();  // Closing has freed it.
  return BytesOf(result);
}

std::optional<std::vector<AssetFile>> Unzip(std::string_view archive, size_t maxBytes) {
  const Archive zip = OpenArchive(SourceOver(archive), ZIP_RDONLY);
  if (!zip) return std::nullopt;
  std::vector<AssetFile> files;
  for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
    zip_stat_t stat;
    // `maxBytes` is what remains of the limit. With 100 allowed, a file of 60 leaves 40 and a
    // second of 50 is refused. Checking first keeps the subtraction from wrapping and the buffer
    // below from exceeding the limit.
    if (zip_stat_index(zip.get(), index, 0, &stat) != 0 || stat.size > maxBytes) return std::nullopt;
    if (std::string_view(stat.name).ends_with('/')) continue;
    maxBytes -= stat.size;
    const OwnedHandle<zip_file_t, zip_fclose> file(zip_fopen_index(zip.get(), index, 0));
    std::string bytes(stat.size, '\0');
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
    files.push_back({stat.name, std::make_shared<const std::string>(std::move(bytes))});
  }
  return files;
}

}  // namespace ilyra
