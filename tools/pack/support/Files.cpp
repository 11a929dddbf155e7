/*
 * File access for the packer: reading, writing only what has changed, listing in a fixed order,
 * and building zip archives. Failures to read or write contents surface as a DataError naming the
 * file. Archives are built by libzip in a scratch folder and read back as bytes. Fixed dates and
 * name order make equal contents give equal archives.
 */
#include "pack/support/Files.h"

#include "platform/data/DataError.h"
#include "platform/data/Format.h"

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace tools::pack {
namespace {

namespace fs = std::filesystem;
using platform::DataError;

/// Zip stores local time, so a fixed local date keeps the archive the same in every time zone.
std::time_t fixedDate() {
    std::tm date{};
    // Years count from 1900 and months from 0, so this is 1 January 2000. The -1 lets mktime()
    // work out whether summer time applies.
    date.tm_year = 100;
    date.tm_mday = 1;
    date.tm_isdst = -1;
    return std::mktime(&date);
}

bool addToZip(zip_t* archive, const std::string& name, const Bytes& content) {
    constexpr zip_uint32_t DEFLATE_LEVEL = 6;
    // The last 0 leaves the buffer with the caller. libzip reads it only on closing, so the
    // content must live until then.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive takes over the source only when adding succeeds.
        zip_source_free(source);
        return false;
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    // These formats are compressed already, so deflating them again would cost time for next to
    // nothing.
    const bool isCompressed = name.ends_with(".png") || name.ends_with(".ogg");
    return zip_file_set_mtime(archive, entry, fixedDate(), 0) == 0 &&
           zip_set_file_compression(archive, entry, isCompressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                    DEFLATE_LEVEL) == 0;
}

} // namespace

Bytes readFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    // An unopened file gets size 0, and the read below then fails on the bad stream. An empty file
    // passes, as reading 0 bytes succeeds.
    Bytes content(in ? fs::file_size(file) : 0);
    if (!in.read(reinterpret_cast<char*>(content.data()), std::ssize(content)))
        throw DataError("cannot be read", file.string());
    return content;
}

std::string readText(const Path& file) {
    return std::string(platform::asText(readFile(file)));
}

void writeFile(const Path& file, ByteView content) {
    if (fs::exists(file) && platform::asText(readFile(file)) == platform::asText(content))
        return;
    fs::create_directories(file.parent_path());
    // The thread's id keeps concurrent writers off each other's drafts. The draft sits beside its
    // target because a rename cannot cross file systems.
    const Path draft = platform::format("%s.%s.part", file.string(), gettid());
    std::ofstream out(draft, std::ios::binary);
    // Flushing brings out a full disk here, before the rename could replace a good file with a cut
    // one.
    if (!(out << platform::asText(content) << std::flush))
        throw DataError("cannot be written", file.string());
    fs::rename(draft, file);
}

void writeFolder(const Path& folder, const Files& files) {
    fs::create_directories(folder);
    // Only entries without a counterpart in `files` go, so writeFile() can still spare the
    // unchanged ones.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!files.contains(entry.path().filename()))
            fs::remove(entry);
    }
    for (const auto& [name, content] : files)
        writeFile(folder / name, content);
}

std::vector<Path> findFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> found;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == extension)
                found.push_back(entry.path());
        }
    }
    // Directories are listed in no particular order.
    std::sort(found.begin(), found.end());
    return found;
}

Bytes makeZip(const Files& files) {
    if (files.empty()) {
        // libzip writes no empty archives. One is just the closing record, with every count at zero.
        Bytes closingRecord = platform::toBytes("PK\5\6");
        // The signature's 4 bytes are followed by 18 zeros.
        closingRecord.resize(22);
        return closingRecord;
    }
    // Declared before the archive, so it is destroyed after it.
    const ScratchFolder scratch;
    const Path file = scratch / "archive.zip";
    // If anything throws before the archive is closed, zip_discard() frees it without writing.
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(file.c_str(), ZIP_CREATE, nullptr),
                                                     zip_discard);
    if (!archive)
        throw DataError("cannot be created", file.string());
    for (const auto& [name, content] : files) {
        if (!addToZip(archive.get(), name, content))
            throw DataError(zip_strerror(archive.get()), name);
    }
    // The compressing and writing happen here. A failed close leaves the archive allocated, for
    // the deleter to free.
    if (zip_close(archive.get()) != 0)
        throw DataError(zip_strerror(archive.get()), file.string());
    static_cast<void>(archive.release()); // Closing has freed it.
    return readFile(file);
}

ScratchFolder::ScratchFolder() {
    // mkdtemp() overwrites the six X's in place with a unique ending and creates the folder.
    std::string pattern = fs::temp_directory_path() / "graveshaft-pack-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw DataError("cannot be created", pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so failure to delete is ignored.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace tools::pack
