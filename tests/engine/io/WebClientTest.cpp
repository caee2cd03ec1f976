/*
 * Exercises web requests from start to finish against a small HTTP server run by the test. Get
 * hands back a request handle at once, the test polls it until it is done, and then reads the
 * error, body and status. An empty error marks success. Failures come in two kinds: an answer
 * outside 2xx keeps its status and body, while a transfer that breaks off or is refused gives an
 * error text and an empty body. The later tests cover limits on time, size and redirects, and
 * handles that are dropped, replaced or moved.
 */
#include "engine/io/WebClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "support/HttpTestServer.h"

namespace {

using Engine::WebClient;
using Engine::WebRequest;
using Engine::WebRequestOptions;
using TestSupport::HttpTestServer;
using Clock = std::chrono::steady_clock;

// Polls like a frame loop would; false when the request is still running after `limit`.
bool WaitDone(const WebRequest& request, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    // The steady clock keeps the limit right even if the system time is changed during the wait.
    auto end = Clock::now() + limit;
    while (!request.IsDone()) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class WebClientTest : public ::testing::Test {
protected:
    // As a fixture member the server outlives the requests in a test body, which are local
    // variables and go first. A new one per test also means routes don't carry over.
    HttpTestServer server;
};

TEST_F(WebClientTest, OkAnswerGivesItsBodyAndNoError) {
    server.Route("/questions.xml", HttpTestServer::Answer(200, "OK", "<root><record/></root>"));
    auto request = WebClient::Get(server.Url("/questions.xml"));
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Body(), "<root><record/></root>");
    EXPECT_EQ(request.Status(), 200);
}

TEST_F(WebClientTest, AnswersOutside2xxAreErrorsNamingTheStatus) {
    server.Route("/gone", HttpTestServer::Answer(410, "Gone", "it was here"));
    server.Route("/broken", HttpTestServer::Answer(500, "Internal Server Error", ""));
    // The expected error is the status line of the answer, made of protocol, number and reason. No
    // route is set for "/missing", so it shows the server's own 404.
    struct Case {
        const char* path;
        const char* error;
        long status;
    } cases[] = {
        {"/missing", "HTTP/1.1 404 Not Found", 404},
        {"/gone", "HTTP/1.1 410 Gone", 410},
        {"/broken", "HTTP/1.1 500 Internal Server Error", 500},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = WebClient::Get(server.Url(c.path));
        ASSERT_TRUE(WaitDone(request));
        EXPECT_EQ(request.Error(), c.error);
        EXPECT_EQ(request.Status(), c.status);
    }
    // The body of an error answer stays readable, unlike that of a failed transfer.
    auto missing = WebClient::Get(server.Url("/missing"));
    ASSERT_TRUE(WaitDone(missing));
    EXPECT_EQ(missing.Body(), "no such page");
}

TEST(WebClientFailures, RefusedConnectionSaysFailed) {
    // Nothing listens on this port, so the connection is refused and no HTTP answer exists. That
    // is why the status stays 0.
    auto request = WebClient::Get("http://127.0.0.1:" + std::to_string(HttpTestServer::UnusedPort()) + "/q.xml");
    ASSERT_TRUE(WaitDone(request));
    EXPECT_NE(request.Error().find("Failed"), std::string::npos) << request.Error();
    EXPECT_EQ(request.Body(), "");
    EXPECT_EQ(request.Status(), 0);
}

TEST(WebClientFailures, UnknownHostSaysHostNotFound) {
    // .invalid never resolves, with or without a network.
    auto request = WebClient::Get("http://questions.lexiweave.invalid/q.xml");
    ASSERT_TRUE(WaitDone(request));
    EXPECT_NE(request.Error().find("Host Not Found"), std::string::npos) << request.Error();
}

TEST(WebClientFailures, OnlyWebAddressesAreRequested) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", "", "http://"}) {
        SCOPED_TRACE(url);
        auto request = WebClient::Get(url);
        // No WaitDone here: a refused address must be finished, with its error set, as soon as Get
        // returns.
        EXPECT_TRUE(request.IsDone());
        EXPECT_NE(request.Error(), "");
        EXPECT_EQ(request.Body(), "");
    }
}

TEST_F(WebClientTest, SlowAnswerTimesOut) {
    server.Route("/slow", HttpTestServer::Slow(30, "late"));
    WebRequestOptions options;
    options.timeoutSeconds = 0.3;
    auto started = Clock::now();
    auto request = WebClient::Get(server.Url("/slow"), options);
    // The wait allows 10 s, more than the 5 s checked next, so a late timeout shows up as a failed
    // time check and not as a hanging request. The 5 s itself leaves slow machines ample room over
    // the 0.3 s asked for.
    ASSERT_TRUE(WaitDone(request, std::chrono::seconds(10)));
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(5));
    EXPECT_NE(request.Error().find("timed out"), std::string::npos) << request.Error();
    EXPECT_EQ(request.Body(), "");
}

TEST_F(WebClientTest, BodyOverTheCapFailsAndIsDropped) {
    // Repeats the client's default of 4 MiB, or 4194304 bytes. If that default changes, this must
    // change with it, because the first two cases send exactly one byte more.
    constexpr size_t kDefaultCap = 4 * 1024 * 1024;
    struct Case {
        const char* name;
        size_t bodyBytes;
        size_t cap;  // 0: the default
        // With the length announced, the client can refuse from the header alone. Without it the
        // size shows only while bytes arrive, so the running count has to enforce the cap.
        bool sendLength;
        bool fits;
    } cases[] = {
        {"one byte over the default, announced", kDefaultCap + 1, 0, true, false},
        {"one byte over the default, unannounced", kDefaultCap + 1, 0, false, false},
        {"over a small cap, unannounced", 5000, 1000, false, false},
        {"exactly the cap", 1000, 1000, false, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpTestServer::Response response;
        response.body = std::string(c.bodyBytes, 'q');
        response.sendLength = c.sendLength;
        // The same path is set again in each round and the newest response must replace the one
        // before.
        server.Route("/big", response);
        WebRequestOptions options;
        if (c.cap) options.maxBodyBytes = c.cap;
        auto request = WebClient::Get(server.Url("/big"), options);
        ASSERT_TRUE(WaitDone(request));
        if (c.fits) {
            EXPECT_EQ(request.Error(), "");
            EXPECT_EQ(request.Body().size(), c.bodyBytes);
        } else {
            EXPECT_NE(request.Error().find("too large"), std::string::npos) << request.Error();
            // The part received before the cap was reached must not be handed out as if it were
            // the answer.
            EXPECT_EQ(request.Body(), "");
        }
    }
}

TEST_F(WebClientTest, RedirectsAreFollowedWithinLimitsAndOnlyToTheWeb) {
    server.Route("/ok", HttpTestServer::Answer(200, "OK", "arrived"));
    // The target is a bare path, so the client has to resolve it against the address of the first
    // request.
    server.Route("/moved", HttpTestServer::Redirect("/ok"));
    server.Route("/loop", HttpTestServer::Redirect("/loop"));
    server.Route("/to-file", HttpTestServer::Redirect("file:///etc/hostname"));

    auto moved = WebClient::Get(server.Url("/moved"));
    ASSERT_TRUE(WaitDone(moved));
    EXPECT_EQ(moved.Error(), "");
    EXPECT_EQ(moved.Body(), "arrived");

    struct Case {
        const char* path;
        long maxRedirects;
        // A fragment that the error text must contain. For "/to-file" it is the scheme, since a
        // redirect must not lead from the web to a local file.
        const char* error;
    } cases[] = {
        {"/loop", 5, "redirects"},
        {"/loop", -1, "redirects"},  // curl would read -1 as "no limit" and loop until the timeout
        {"/to-file", 5, "file"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.maxRedirects));
        WebRequestOptions options;
        options.maxRedirects = c.maxRedirects;
        auto request = WebClient::Get(server.Url(c.path), options);
        ASSERT_TRUE(WaitDone(request));
        EXPECT_NE(request.Error().find(c.error), std::string::npos) << request.Error();
        EXPECT_EQ(request.Body(), "");
    }
}

TEST_F(WebClientTest, AbandonedRequestsDoNotDisturbLaterOnes) {
    server.Route("/slow", HttpTestServer::Slow(30, "late"));
    server.Route("/ok", HttpTestServer::Answer(200, "OK", "fine"));
    for (int i = 0; i < 4; ++i) {
        // The handle is destroyed at the end of each pass while its answer is still pending,
        // leaving four abandoned transfers behind.
        auto abandoned = WebClient::Get(server.Url("/slow"));
    }
    {
        // Replacing a running request abandons it too.
        auto request = WebClient::Get(server.Url("/slow"));
        // From here on the handle must report the new request alone, and a late result of the old
        // one must not reach it.
        request = WebClient::Get(server.Url("/ok"));
        ASSERT_TRUE(WaitDone(request));
        EXPECT_EQ(request.Body(), "fine");
    }
}

TEST_F(WebClientTest, ManyRequestsAtOnceEachGetTheirOwnAnswer) {
    for (int i = 0; i < 8; ++i) server.Route("/q" + std::to_string(i), HttpTestServer::Answer(200, "OK", "answer " + std::to_string(i)));
    std::vector<WebRequest> requests;
    // All eight are started before the first wait, so they can overlap. The vector may also move
    // handles as it grows, and a running request has to survive that.
    for (int i = 0; i < 8; ++i) requests.push_back(WebClient::Get(server.Url("/q" + std::to_string(i))));
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(WaitDone(requests[i]));
        EXPECT_EQ(requests[i].Body(), "answer " + std::to_string(i));
    }
}

TEST(WebRequestHandle, NeverMadeOrMovedFromIsDoneWithAnError) {
    WebRequest none;
    EXPECT_TRUE(none.IsDone());
    EXPECT_NE(none.Error(), "");
    // The never-made state travels with the move, so the new handle reports an error as well.
    WebRequest taken = std::move(none);
    EXPECT_NE(taken.Error(), "");
}

}  // namespace
