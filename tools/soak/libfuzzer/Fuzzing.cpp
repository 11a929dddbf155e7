/*
 * Fuzzes each reader with libFuzzer in a child process and turns the outcome into figures. The
 * child sets the reader as the target, sends its stderr to a log and hands control to libFuzzer,
 * which calls back into tryInput() and the custom mutator. The parent then learns of a finding
 * from the child's exit, and of the number of inputs from the log.
 */
#include "soak/libfuzzer/Fuzzing.h"

#include "platform/data/Format.h"
#include "report/Children.h"
#include "soak/readers/JsonMutation.h"
#include "soak/readers/Readers.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*trial)(const std::uint8_t*, std::size_t));
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace tools::soak {
namespace {

namespace fs = std::filesystem;

constexpr int FUZZ_SECONDS = 120;
constexpr int LONGEST_TRIAL_SECONDS = 60;
constexpr int LONGEST_INPUT_BYTES = 65536;
/// One change in so many to a JSON text is left to libFuzzer's own ways.
constexpr unsigned CHANGES_TO_A_BYTE_CHANGE = 4;

/// libFuzzer calls plain functions, and a process fuzzes only one reader.
struct Target {
    Reader::Trial trial;
    bool takesJson = false;
};
// Set in the child before libFuzzer starts, since the callbacks use it unchecked. It points at a
// local of fuzz(), which stays alive because that function ends the process and does not return.
const Target* target = nullptr;

// The child writes its log here and the parent looks for it here, so both must go by this path.
fs::path folderOf(const Reader& reader) {
    return fs::path(GRAVESHAFT_APP_DIR).parent_path() / "fuzzing" / reader.name;
}

// An exception that escapes the trial terminates the process because of noexcept, and so counts as
// a finding.
int tryInput(const std::uint8_t* data, std::size_t size) noexcept {
    target->trial({data, size});
    return 0;
}

// Samples are numbered from 1 and written anew on each run. Other inputs in the corpus folder are
// left there for libFuzzer to start from.
void writeSamples(const Reader& reader, const fs::path& corpus) {
    fs::create_directories(corpus);
    int number = 0;
    for (const platform::Bytes& sample : reader.samples()) {
        std::ofstream(corpus / platform::format("sample%s", ++number), std::ios::binary)
            << platform::asText(sample);
    }
}

/// libFuzzer ends the process itself, with a failure if it found anything.
std::string fuzz(const Reader& reader) {
    const fs::path folder = folderOf(reader);
    writeSamples(reader, folder / "corpus");
    // libFuzzer reports on stderr, so this puts its messages and final statistics into the log,
    // which starts empty on each run.
    if (!std::freopen((folder / "log").c_str(), "w", stderr)) {
        throw std::runtime_error("cannot write to " + folder.string());
    }
    const Target chosen{reader.open(), reader.takesJson};
    target = &chosen;

    std::vector<std::string> arguments{"soak",
                                       folder / "corpus",
                                       platform::format("-artifact_prefix=%s/", folder.string()),
                                       platform::format("-max_total_time=%s", FUZZ_SECONDS),
                                       platform::format("-timeout=%s", LONGEST_TRIAL_SECONDS),
                                       platform::format("-max_len=%s", LONGEST_INPUT_BYTES),
                                       "-print_final_stats=1"};
    // libFuzzer wants a writable argv. The pointers are taken only when the list of strings is
    // complete, as adding to it could move them.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    int count = static_cast<int>(pointers.size());
    char** values = pointers.data();
    std::exit(LLVMFuzzerRunDriver(&count, &values, tryInput));
}

// Skips word by word to the label of the statistic and reads the number after it. A missing log,
// or one that broke off before the statistics, gives 0, which misses the bound of at least 1.
double inputsTried(const fs::path& log) {
    std::ifstream words(log);
    for (std::string word; words >> word && word != "stat::number_of_executed_units:";) {
    }
    double count = 0;
    words >> count;
    return count;
}

} // namespace

// For a JSON reader, three seeds in four change the parsed document: 9, 10 and 11 do, 8 goes to
// the byte changes. Text that does not parse, or a result longer than the room, falls through to
// those as well. The return value is the new length of the data.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room,
                                               unsigned seed) {
    if (target->takesJson && seed % CHANGES_TO_A_BYTE_CHANGE != 0) {
        // The last argument turns exceptions off, so broken JSON gives a discarded value instead.
        if (auto document = platform::Json::parse(data, data + size, nullptr, false);
            !document.is_discarded()) {
            // Seeded from libFuzzer's own seed, so the dice start the same way for the same seed.
            platform::Random dice(seed);
            mutateJson(document, dice);
            if (const std::string text = document.dump(); text.size() <= room) {
                return std::copy(text.begin(), text.end(), data) - data;
            }
        }
    }
    return LLVMFuzzerMutate(data, size, room);
}

Figures fuzzReaders() {
    const std::span<const Reader> readers = allReaders();
    const auto results =
        runInChildren(static_cast<int>(readers.size()), [&](int index) { return fuzz(readers[index]); });
    Figures figures;
    for (std::size_t index = 0; index < readers.size(); ++index) {
        const std::string name(readers[index].name);
        const fs::path log = folderOf(readers[index]) / "log";
        if (!results[index]) {
            std::printf("  See %s. To repeat it: soak --input %s <the file named there>\n", log.c_str(),
                        name.c_str());
        }
        figures.push_back({.name = name + ": inputs tried", .value = inputsTried(log), .least = 1});
        // A run that ends well returns no text but still has a result, an empty string. A missing
        // result counts as one finding, however the child failed, so this is 0 or 1 for each
        // reader.
        figures.push_back({.name = name + ": findings", .value = results[index] ? 0.0 : 1.0, .most = 0});
    }
    return figures;
}

} // namespace tools::soak
