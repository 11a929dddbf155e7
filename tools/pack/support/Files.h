#pragma once

#include "platform/data/Bytes.h"

#include <filesystem>
#include <map>
#include <string>

namespace tools::pack {

using platform::Bytes;
using platform::ByteView;
using Path = std::filesystem::path;

/// File contents by name: a library, or the result of one step of packing.
using Files = std::map<std::string, Bytes>;

Bytes readFile(const Path& file);
std::string readText(const Path& file);

/// Replaces `file` in one step, creating its folder. A file that already holds `content` is not touched.
void writeFile(const Path& file, ByteView content);

/// Leaves `folder` holding exactly `files`.
void writeFolder(const Path& folder, const Files& files);

/// The files with this extension anywhere under `folder`, sorted. A missing folder has none.
std::vector<Path> findFiles(const Path& folder, std::string_view extension);

/// A zip archive whose bytes depend on nothing but `files`.
Bytes makeZip(const Files& files);

/// A folder for intermediate files that goes away with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    Path operator/(const Path& name) const { return path_ / name; }

private:
    Path path_;
};

} // namespace tools::pack
