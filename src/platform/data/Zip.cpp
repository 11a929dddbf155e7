/*
 * Opens a zip archive from memory with libzip and reads its files by name. The archive handle
 * reads from the bytes held beside it for as long as it lives. A file's claimed size is checked
 * before memory is reserved for it, and its content is handed out only after it has been read
 * through to its end.
 */
#include "platform/data/Zip.h"

#include "platform/data/DataError.h"

#include <zip.h>

#include <algorithm>

namespace platform {
namespace {

zip_t* openArchive(ByteView bytes, std::string_view name) {
    if (bytes.empty())
        throw DataError("the archive is empty", name);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // Copied out because the message belongs to the error object, which the next line releases.
    const std::string problem = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) {
        // Only a successful open takes over the source; after a failure it still belongs to this
        // function.
        zip_source_free(source);
        throw DataError(problem, name);
    }
    return archive;
}

} // namespace

// The handle points into `bytes_`, so that member has to be declared before `archive_`: it is then
// built first and destroyed last.
Zip::Zip(Bytes archive, std::string name)
    : bytes_(std::move(archive)), name_(std::move(name)), archive_(openArchive(bytes_, name_), zip_discard) {}

std::vector<std::string> Zip::files() const {
    std::vector<std::string> names;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive_.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        if (const char* name = zip_get_name(archive_.get(), index, 0))
            names.emplace_back(name);
    }
    return names;
}

bool Zip::contains(const std::string& file) const {
    return zip_name_locate(archive_.get(), file.c_str(), 0) >= 0;
}

Bytes Zip::read(const std::string& file) const {
    const std::string where = name_ + ", " + file;
    zip_stat_t facts;
    if (zip_stat(archive_.get(), file.c_str(), 0, &facts) != 0)
        throw DataError("no such file", where);
    // An archive of 1,000 bytes may hold a file of at most 1,032,000 bytes; from about 65 kB
    // upwards the fixed limit is the smaller one.
    if (facts.size > std::min(MAX_FILE_SIZE, bytes_.size() * MAX_COMPRESSION_RATIO))
        throw DataError("too large", where);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> stream(
        zip_fopen_index(archive_.get(), facts.index, 0), zip_fclose);
    if (!stream)
        throw DataError(zip_strerror(archive_.get()), where);

    // The checksum is only verified by a read that runs into the end.
    Bytes content(static_cast<std::size_t>(facts.size));
    std::uint8_t beyond = 0;
    if (zip_fread(stream.get(), content.data(), content.size()) != static_cast<zip_int64_t>(facts.size) ||
        zip_fread(stream.get(), &beyond, 1) != 0)
        throw DataError("damaged", where);
    return content;
}

} // namespace platform
