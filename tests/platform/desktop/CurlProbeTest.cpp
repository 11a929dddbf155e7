/*
 * Runs CurlProbe against a socket on the loopback, with client and server taking turns in one
 * thread. The fixture binds a free port but leaves it to each test to call listen, so that refused
 * connections can be tested too. verdict then polls the probe and serves its connection by turns
 * until there is an answer.
 */
#include "platform/desktop/CurlProbe.h"

#include "platform/Environment.h"

#include <chrono>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

namespace platform {
namespace {

/// A web server on the loopback that is served by the test's own thread, so a probe that blocked would hang.
class CurlProbeTest : public testing::Test {
protected:
    CurlProbeTest() {
        // Port 0 lets the kernel choose a free port, which getsockname then reads back for the
        // URL.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~CurlProbeTest() override { close(listener); }

    /// Polls to the end, answering the request with `reply` unless that is empty.
    bool verdict(CurlProbe&& probe, std::string_view reply = {}) {
        int client = -1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!probe.poll()) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the probe gave no verdict within a minute, past its own time limit";
                close(client);
                return false;
            }
            // The listener does not block: without a connection accept4 gives -1, and the next
            // round tries again. Once there is a client, no other is accepted.
            client = client < 0 ? accept4(listener, nullptr, nullptr, SOCK_NONBLOCK) : client;
            std::array<char, 1024> received{};
            // One byte less than the array is read, so the zeroed last byte ends the text. With an
            // empty `reply` the request is swallowed and the connection stays open in silence.
            if (client >= 0 && read(client, received.data(), received.size() - 1) > 0 && !reply.empty()) {
                request = received.data();
                send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
                // The replies state no length, so the end of the stream has to mark where they
                // end.
                shutdown(client, SHUT_WR);
            }
            usleep(500);
        }
        close(client);
        // Asks once more after the loop, so a probe has to keep its verdict after first giving it.
        return *probe.poll();
    }

    // Keeps libcurl from sending the loopback request through a proxy that the environment may
    // name.
    ScopedVariable noProxy{"no_proxy", "*"};
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::string url;
    std::string request;
};

// The redirect leads to port 1, where no server is expected, so a true verdict means that the 301
// itself was enough.
TEST_F(CurlProbeTest, SuccessAndRedirectCountAsReachable) {
    listen(listener, 1);
    const std::pair<const char*, bool> cases[] = {
        {"HTTP/1.1 200 OK\r\n\r\n", true},
        {"HTTP/1.1 301 Moved\r\nLocation: http://127.0.0.1:1/\r\n\r\n", true},
        {"HTTP/1.1 404 Not Found\r\n\r\n", false},
        {"HTTP/1.1 503 Unavailable\r\n\r\n", false},
        {"no web server at all\r\n", false},
    };
    for (const auto& [reply, reachable] : cases) {
        EXPECT_EQ(verdict(CurlProbe(url), reply), reachable) << reply;
        EXPECT_THAT(request, testing::StartsWith("HEAD / "));
    }
}

// The order matters: before listen the port is bound but refuses connections. After it the kernel
// completes the connection though nobody answers, and only the probe's limit of 50 ends the wait.
TEST_F(CurlProbeTest, RefusalSilenceAndOtherSchemesDoNot) {
    EXPECT_FALSE(verdict(CurlProbe(url)));
    EXPECT_FALSE(verdict(CurlProbe("file:///dev/null")));
    listen(listener, 1);
    EXPECT_FALSE(verdict(CurlProbe(url, 50)));
}

// The probe goes out of scope with its request still open, so its destructor has to cope with a
// transfer under way.
TEST_F(CurlProbeTest, AnUnansweredProbeStaysOpenAndCanBeAbandoned) {
    listen(listener, 1);
    constexpr long NO_TIME_LIMIT = 0;
    CurlProbe probe(url, NO_TIME_LIMIT);
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(probe.poll(), std::nullopt);
    }
}

} // namespace
} // namespace platform
