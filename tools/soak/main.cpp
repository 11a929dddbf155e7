// soak <report.json> [section...]   runs all sections, or those named. Exits with 1 on any finding.
// soak --seed <seed> <frames>       repeats one session of the monkey, and tells each thing that it does.
// soak --input <reader> <file>      gives a reader the input that a fuzzer found.

#include "report/Report.h"
#include "soak/libfuzzer/Fuzzing.h"
#include "soak/monkey/Endurance.h"
#include "soak/monkey/Session.h"
#include "soak/readers/Readers.h"

#include <fstream>
#include <iostream>

using namespace tools::soak;

namespace {

void repeatSession(const std::string& seed, const std::string& frames) {
    Session session(std::stoull(seed), &std::cout);
    session.play(std::stoi(frames));
}

void repeatInput(std::string_view reader, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    const std::string input(std::istreambuf_iterator<char>(file), {});
    readerNamed(reader).open()(platform::asBytes(input));
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view option = argc == 4 ? argv[1] : "";
    if (!option.starts_with("--")) {
        return tools::runReport(argc, argv,
                                {
                                    {"brief", soakBriefly},
                                    {"monkey", soakAtLength},
#ifdef GRAVESHAFT_FUZZ
                                    {"readers", fuzzReaders},
#endif
                                });
    }
    try {
        option == "--seed" ? repeatSession(argv[2], argv[3]) : repeatInput(argv[2], argv[3]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
