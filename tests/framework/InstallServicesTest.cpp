/*
 * Runs three small services on a headless host, where time moves on only when a test steps or runs
 * it. The metadata test plays two runs over one set of stores, the monitor test changes the answer
 * to its probe as time passes, and the logger test fills the log to its limit. Results are read
 * from the services themselves or from the host's journal.
 */
#include "framework/GameConstants.h"
#include "framework/construct/AppMetadata.h"
#include "framework/construct/log/Logger.h"
#include "framework/net/NetworkMonitor.h"
#include "platform/headless/HeadlessHost.h"

#include <gmock/gmock.h>

namespace framework {
namespace {

TEST(AppMetadataTest, CountsCarryOverFromRunToRunAndNoTimeIsCountedTwice) {
    const auto stores = std::make_shared<platform::MemoryStores>();
    // Unreadable content must not stop the first run, which still has to count from zero.
    stores->texts["Install.json"] = "not JSON";
    std::set<std::string> uuids;
    for (const int run : {1, 2}) {
        // The seeds differ while the stores are shared, so one uuid at the end means that it was
        // carried over.
        platform::HeadlessHost host({.seed = static_cast<std::uint64_t>(run), .stores = stores});
        platform::EventDispatcher application;
        const AppMetadata record(host, application, "Install");
        host.activate();
        for (int visit = 0; visit < 2; ++visit) {
            application.dispatch(EVENT_APP_ACTIVATED);
            host.step(0.05);
            application.dispatch(EVENT_APP_DEACTIVATED);
        }
        uuids.insert(record.uuid());
        EXPECT_EQ(record.sessionActivations(), 2);
        EXPECT_EQ(record.totalActivations(), 2 * run);
        // Two visits of 0.05 s make 100 ms a run, so the total is 100 and then 200.
        EXPECT_DOUBLE_EQ(record.totalUpTime(), 100 * run);
    }
    EXPECT_EQ(uuids.size(), 1);
}

TEST(NetworkMonitorTest, PollsEveryHalfMinuteAndKeepsItsVerdictWhenStopped) {
    platform::HeadlessHost host;
    NetworkMonitor monitor(host, "http://probe.example/");
    host.activate();
    host.setProbeAnswer(std::nullopt);
    monitor.start();
    host.run(1);
    EXPECT_FALSE(monitor.networkAvailable());
    host.setProbeAnswer(true);
    host.run(1);
    EXPECT_TRUE(monitor.networkAvailable());

    host.setProbeAnswer(false);
    // These 27 s bring the monitor to 29 s, just short of the next poll; two more take it past 30.
    host.run(27);
    EXPECT_TRUE(monitor.networkAvailable());
    host.run(2);
    EXPECT_FALSE(monitor.networkAvailable());

    monitor.stop();
    host.setProbeAnswer(true);
    host.run(60);
    EXPECT_FALSE(monitor.networkAvailable());
    EXPECT_EQ(host.journal().probedUrls.size(), 2);
}

TEST(LoggerTest, AFullLogDropsItsOldestEntry) {
    platform::HeadlessHost host({.startTime = 5});
    Logger logger(host);
    const LogEntry* oldest = &logger.log(Logger::INFO, "first", "");
    for (std::size_t count = 1; count < Logger::ENTRY_LIMIT; ++count) {
        logger.log(Logger::DEBUG, "id", "filler");
    }
    // The limit is already reached, so the new entry takes over the object of the oldest, at the
    // same address.
    EXPECT_EQ(&logger.log(Logger::WARN, "last", "message", "data"), oldest);

    logger.dumpLog();
    EXPECT_EQ(host.journal().traces.size(), Logger::ENTRY_LIMIT);
    EXPECT_EQ(host.journal().traces.back(), "WARN 5 last message data");
}

} // namespace
} // namespace framework
