/*
 * Tests DiskStores and FolderFiles on real files in scratch folders: texts come back whole, a
 * failed write spares the old file, and names that lead outside are refused. Failures are real
 * ones, from a limit on file size or a folder where a file should be. The place of the user's
 * folder is tested through environment variables alone.
 */
#include "platform/Environment.h"
#include "platform/data/DataError.h"
#include "platform/desktop/DiskStores.h"
#include "platform/runtime/FolderFiles.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The empty braces make a default directory_iterator, which is the end of any folder. Entries of
// subfolders are not counted.
auto entriesIn(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), {});
}

TEST(DiskStoresTest, MakesItsFolderAndReplacesFilesWhole) {
    const ScratchFolder scratch;
    // Neither level exists yet, so both "share" and "game" have to be made.
    const fs::path folder = scratch.path() / "share/game";
    DiskStores stores(folder);
    EXPECT_EQ(stores.read("storage.json"), std::nullopt);

    const std::string large(100000, 'x');
    stores.write("storage.json", large);
    EXPECT_EQ(stores.read("storage.json"), large);
    // Much shorter than the text before it, so a write that left the old tail in place would show.
    // The new DiskStores can know the text only from the disk, and the single entry proves that no
    // helper file stays behind.
    stores.write("storage.json", "short");
    EXPECT_EQ(DiskStores(folder).read("storage.json"), "short");
    EXPECT_EQ(entriesIn(folder), 1);
}

TEST(DiskStoresTest, AWriteThatFailsHalfWayLeavesTheOldFile) {
    const ScratchFolder scratch;
    DiskStores stores(scratch.path());
    stores.write("storage.json", "old");

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Files may grow to 8 bytes and the new text has 27. The hard limit stays as it was, or the
    // process might not be allowed to raise the soft one again.
    const rlimit fullDisk{8, before.rlim_max};
    // By default this signal kills a process that exceeds the limit. Ignored, it lets the write
    // fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(stores.write("storage.json", "more than the disk can hold"), DataError);
    // The limit holds for the whole process, so it is lifted before anything else is checked.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(stores.read("storage.json"), "old");
    EXPECT_EQ(entriesIn(scratch.path()), 1);
}

TEST(DiskStoresTest, AnUnreadableFileIsAnErrorAndNotAMissingOne) {
    const ScratchFolder scratch;
    // A folder of that name exists but cannot be read as a file, even by root, whom file
    // permissions would not stop.
    fs::create_directory(scratch.path() / "storage.json");
    EXPECT_THAT([&] { DiskStores(scratch.path()).read("storage.json"); },
                ThrowsMessage<DataError>(HasSubstr(scratch.path() / "storage.json")));
}

TEST(DiskStoresTest, TheUserFolderFollowsTheEnvironment) {
    const ScopedVariable home("HOME", "/home/ana");
    // A relative XDG_DATA_HOME counts as none, and the path under HOME is used.
    const std::pair<const char*, const char*> cases[] = {{"/data", "/data/game"},
                                                         {nullptr, "/home/ana/.local/share/game"},
                                                         {"relative", "/home/ana/.local/share/game"}};
    for (const auto& [dataHome, expected] : cases) {
        const ScopedVariable variable("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(DiskStores::userFolder("game"), expected);
    }
}

TEST(FilesTest, NoNameLeadsOutOfItsFolder) {
    const ScratchFolder scratch;
    DiskStores(scratch.path()).write("outside", "secret");
    DiskStores stores(scratch.path() / "app");
    stores.write("inside", "ok");
    const FolderFiles files(scratch.path() / "app");
    EXPECT_THAT(files.read("inside"), testing::ElementsAre('o', 'k'));

    // Both names lead to the file written above, so they are refused for where they lead and not
    // because nothing is there. The second is absolute, and joining an absolute path to a folder
    // drops the folder.
    for (const std::string& name : {std::string("../outside"), (scratch.path() / "outside").string()}) {
        EXPECT_FALSE(files.exists(name));
        EXPECT_THROW(files.read(name), DataError);
        EXPECT_THROW(stores.read(name), DataError);
        EXPECT_THROW(stores.write(name, ""), DataError);
    }
}

} // namespace
} // namespace platform
