// Connections and transfers against a loopback server on an ephemeral port:
// the bytes sent, buffer growth, early closes, resets, time-outs of the
// connect and the send, a silent server, cancel.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <thread>
#include <vector>

#include "savedata/Download.h"
#include "savedata/HTTPBodyMaker.h"
#include "savedata/httplink/Connection.h"
#include "support/ScoreServer.h"
#include "support/StateGuards.h"

using httplink::Connection;

namespace {
class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved[0] = Connection::connectTimeoutMs;
        saved[1] = Connection::sendTimeoutMs;
        ASSERT_TRUE(server.listening()) << server.bindError();
        base = "127.0.0.1/";
    }
    void TearDown() override {
        Connection::connectTimeoutMs = saved[0];
        Connection::sendTimeoutMs = saved[1];
    }
    // Polls once per millisecond, at most five seconds; true when finished.
    static bool pollToEnd(Download& d) {
        for (int i = 0; i < 5000; i++) {
            if (d.getTransferIsFinished())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // A failure while receiving answers false once, then true, with no status.
    static void expectFailsAfterOneFalse(Download& d) {
        for (int i = 0; i < 5000; i++) {
            bool finished = d.getTransferIsFinished();
            if (!d.getSuccess()) {
                EXPECT_FALSE(finished);
                EXPECT_TRUE(d.getTransferIsFinished());
                EXPECT_EQ(d.getStatus(), 0);
                return;
            }
            ASSERT_FALSE(finished) << "finished with success";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ADD_FAILURE() << "never failed";
    }
    static std::string data(Download& d) { return std::string((const char*)d.getData(), (size_t)d.getFileSize()); }
    int saved[2];
    ScoreServer server;
    std::string base;
};
}  // namespace

TEST_F(DownloadTest, GetSendsThreeLinesAndABlankLine) {
    server.setScript(ScoreServer::answer("hello"));
    Download d("http://" + base + "GetScores_4?hwClass=RIM", server.port());
    ASSERT_TRUE(pollToEnd(d));
    EXPECT_TRUE(d.getSuccess());
    EXPECT_EQ(data(d), "hello");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0],
              "GET /GetScores_4?hwClass=RIM HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept-Encoding: identity\r\n\r\n");
}

TEST_F(DownloadTest, UrlSplitsIntoHostAndPath) {
    struct Case {
        std::string url, host, path;
    } cases[] = {
        {"http://example.invalid/a/b?c", "example.invalid", "/a/b?c"},
        {"HTTP://example.invalid/a", "HTTP:", "//example.invalid/a"},
        {"http://example.invalid", "example.invalid", ""},
    };
    // Split only: no name here is ever looked up.
    for (const Case& c : cases) {
        std::string host, path;
        Download::splitUrl(c.url, &host, &path);
        EXPECT_EQ(host, c.host);
        EXPECT_EQ(path, c.path);
    }
}

TEST_F(DownloadTest, PostHeadersInOrderThenTheBody) {
    server.setScript(ScoreServer::answer("YES"));
    HTTPBodyMaker body;
    body.addField("nickName", "AB");
    Download d(base + "UploadScore_4", &body, server.port());
    ASSERT_TRUE(pollToEnd(d));
    EXPECT_EQ(data(d), "YES");
    std::string expected =
        "POST /UploadScore_4 HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept-Encoding: identity\r\n"
        "Connection: close\r\nContent-Length: 90\r\n"
        "Content-type: multipart/form-data; boundary=-----------------------2971687616\r\n"
        "User-Agent: Zorbix2/1.8.5\r\nAccept: ISO-8859-1,utf-8;q=0.7,*;q=0.7\r\n\r\n" +
        std::string((const char*)body.getBody(), 90);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0], expected);
}

// Each step of building a request refuses bad input by returning 0, and 1 means the step was
// accepted.
TEST_F(DownloadTest, LineBreaksInRequestsAreRefused) {
    // The connection lives on the heap so that it can be destroyed partway through the test,
    // before the Download below opens its own connection.
    auto connection = std::make_unique<Connection>("127.0.0.1", server.port());
    Connection& c = *connection;
    // A path holding CR LF is refused, so no header line can be slipped into the request line.
    EXPECT_EQ(c.putrequest("GET", "/a\r\nX-Evil: 1"), 0);
    // A 600-character path is refused as well, so the request line has a length cap below this
    // size.
    EXPECT_EQ(c.putrequest("GET", std::string(600, 'a').c_str()), 0);
    EXPECT_EQ(c.putrequest("GET", "/ok"), 1);
    // A second putrequest before endheaders is refused: only one request is built at a time.
    EXPECT_EQ(c.putrequest("GET", "/again"), 0);
    // The result of putheader is not checked here. The LF in the value shows up as endheaders
    // failing, and the request is then never counted as outstanding.
    c.putheader("X-Value", "a\nb");
    EXPECT_EQ(c.endheaders(), 0);
    EXPECT_EQ(c.outstanding(), 0);
    // With no request under construction, endheaders fails again.
    EXPECT_EQ(c.endheaders(), 0);
    // request takes a list of name and value pairs ending in a null pointer, and a name that ends
    // in CR is refused.
    const char* headers[] = {"X-Name\r", "v", nullptr};
    EXPECT_EQ(c.request("GET", "/", headers, nullptr, 0), 0);
    // A name whose value slot is null is refused too.
    const char* missing[] = {"X-Name", nullptr, nullptr};
    EXPECT_EQ(c.request("GET", "/", missing, nullptr, 0), 0);
    // Nothing was sent: the server, which takes its connections in turn,
    // sees a good request made afterwards as its first and only one.
    connection.reset();
    server.setScript(ScoreServer::answer("after"));
    Download d(base + "after", server.port());
    ASSERT_TRUE(pollToEnd(d));
    EXPECT_EQ(data(d), "after");
    std::vector<std::string> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // An rfind at position 0 tests whether the request starts with the given GET line.
    EXPECT_EQ(requests[0].rfind("GET /after HTTP/1.1\r\n", 0), 0u) << requests[0];
}

// The receive buffer starts at 1000 bytes and doubles only when a body does not fit. 1000 fits
// exactly, 1001 gives 2000, 5000 goes 1000, 2000, 4000, 8000, and an empty body keeps 1000.
TEST_F(DownloadTest, BufferDoublesFromOneThousand) {
    struct Case {
        size_t size, capacity;
    } cases[] = {{1000, 1000}, {1001, 2000}, {5000, 8000}, {0, 1000}};
    for (const Case& c : cases) {
        std::string body(c.size, 'x');
        // Each byte is i*7 cut to a char, so the body holds non-text and zero bytes. The
        // comparison then shows that the data is copied by length, not read as text.
        for (size_t i = 0; i < body.size(); i++)
            body[i] = (char)(i * 7);
        server.setScript(ScoreServer::answer(body));
        Download d(base, server.port());
        ASSERT_TRUE(pollToEnd(d));
        EXPECT_TRUE(d.getSuccess());
        EXPECT_EQ(data(d), body);
        EXPECT_EQ(d.getCapacity(), c.capacity);
    }
}

// There are four answers that stop short. The first is headers cut mid-line, then a chunk
// announced as hex 10 = 16 bytes with only 3 sent, then a Content-Length of 10 with 3 sent, and
// last the same after a pause, ended by a reset instead of a close.
TEST_F(DownloadTest, AnswersThatEndEarlyFail) {
    std::string ok200 = "HTTP/1.1 200 OK\r\n";
    std::vector<ScoreServer::Script> scripts(4);
    scripts[0].segments = {{ok200 + "Content-Le", 0}};
    scripts[1].segments = {{ok200 + "Transfer-Encoding: chunked\r\n\r\n10\r\nabc", 0}};
    scripts[2].segments = {{ok200 + "Content-Length: 10\r\n\r\nabc", 0}};
    scripts[3].segments = {{ok200 + "Content-Length: 10\r\n\r\nabc", 20}};
    scripts[3].end = ScoreServer::RESET;
    for (const ScoreServer::Script& s : scripts) {
        server.setScript(s);
        Download d(base, server.port());
        expectFailsAfterOneFalse(d);
    }
}

// An HTTP/1.0 answer with no length runs until the server closes, here in two segments sent apart,
// and still counts as a success.
TEST_F(DownloadTest, CloseWithoutLengthSucceedsAndOnly2xxIsASuccess) {
    ScoreServer::Script s;
    s.segments = {{"HTTP/1.0 200 OK\r\n\r\npart one, ", 0}, {"part two", 30}};
    server.setScript(s);
    Download d(base, server.port());
    ASSERT_TRUE(pollToEnd(d));
    EXPECT_TRUE(d.getSuccess());
    EXPECT_EQ(data(d), "part one, part two");

    // The status of a good answer stays readable after the transfer.
    EXPECT_EQ(d.getStatus(), 200);

    // A complete answer of another class is a failed transfer, GET or POST,
    // that keeps its status and body (the server takes 16 connections).
    struct Case {
        const char* status;
        int code;
        bool success;
    } cases[] = {
        {"201 Created", 201, true},    {"299 Odd", 299, true},           {"302 Found", 302, false},
        {"404 Not Found", 404, false}, {"500 Server Error", 500, false}, {"999 Strange", 999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Success follows the status class alone: 201 and 299 succeed. 302 does not, and since its
        // status and body stay, no redirect is followed. 999 is kept as a status number even
        // though it is not a defined code.
        server.setScript(ScoreServer::answer("YES", c.status));
        Download get(base, server.port());
        ASSERT_TRUE(pollToEnd(get));
        EXPECT_EQ(get.getSuccess(), c.success);
        EXPECT_EQ(get.getStatus(), c.code);
        EXPECT_EQ(data(get), "YES");
        server.setScript(ScoreServer::answer("YES", c.status));
        HTTPBodyMaker body;
        body.addField("nickName", "AB");
        Download post(base + "UploadScore_4", &body, server.port());
        ASSERT_TRUE(pollToEnd(post));
        EXPECT_EQ(post.getSuccess(), c.success);
        EXPECT_EQ(post.getStatus(), c.code);
    }
}

// Connection is used directly to pipeline two GETs on one socket and receive both answers through
// callbacks.
TEST_F(DownloadTest, PipelinedAnswersAndLeftoverBytes) {
    struct Counts {
        int completes = 0;
        std::string body;
    } counts;
    Connection c("127.0.0.1", server.port());
    // No begin callback is given. The data and complete callbacks record into counts through the
    // user pointer.
    c.setcallbacks(
        nullptr,
        [](const httplink::Response*, void* u, const unsigned char* d, int n) {
            static_cast<Counts*>(u)->body.append((const char*)d, (size_t)n);
        },
        [](const httplink::Response*, void* u) { static_cast<Counts*>(u)->completes++; }, &counts);
    ScoreServer::Script s;
    // One segment holds the whole first answer, the whole chunked second one and then stray bytes.
    // The connection must split them by each answer's own framing.
    s.segments = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\none"
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\ntwo\r\n0\r\n\r\nleftover",
         0}};
    server.setScript(s);
    ASSERT_EQ(c.putrequest("GET", "/1"), 1);
    ASSERT_EQ(c.endheaders(), 1);
    ASSERT_EQ(c.putrequest("GET", "/2"), 1);
    ASSERT_EQ(c.endheaders(), 1);
    // Both requests are sent before any answer is read, so two are waiting.
    EXPECT_EQ(c.outstanding(), 2);
    // pump reads and parses until both answers have completed, and it must report 1 on every
    // round.
    for (int i = 0; i < 5000 && c.outstanding() > 0; i++) {
        ASSERT_EQ(c.pump(), 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(counts.completes, 2);
    EXPECT_EQ(counts.body, "onetwo");
    // The stray bytes, which answer no request, do not make a later pump fail.
    EXPECT_EQ(c.pump(), 1);
}

// The server answers before reading the body and then resets while an 8 MiB body is still being
// sent. By default a write to a reset socket raises SIGPIPE, which ends the process, so the test
// needs only that the transfer finishes.
TEST_F(DownloadTest, ServerClosingMidPostLeavesTheProcessAlive) {
    ScoreServer::Script s;
    s.answerBeforeBody = true;
    s.segments = {{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nno", 0}};
    s.end = ScoreServer::RESET;
    server.setScript(s);
    HTTPBodyMaker body;
    std::string big(8 * 1024 * 1024, 'p');
    body.addFile("replay", (const unsigned char*)big.data(), (int)big.size());
    // A stalled send is cut off after this long, which keeps the transfer inside pollToEnd's wait;
    // TearDown restores the old value.
    Connection::sendTimeoutMs = 2000;
    Download d(base + "UploadScore_4", &body, server.port());
    ASSERT_TRUE(pollToEnd(d));
}

// Binding port 0 and then closing the socket gives a port where nothing listens, so the connect is
// refused.
TEST_F(DownloadTest, RefusedConnectionFailsAtOnce) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    ASSERT_EQ(bind(s, (sockaddr*)&a, sizeof a), 0);
    // getsockname reads back the port the kernel chose for the port-0 bind.
    getsockname(s, (sockaddr*)&a, &length);
    close(s);
    Download d(base, ntohs(a.sin_port));
    // This is checked on the first call with no polling: a refused connect is already reported
    // when the constructor returns.
    EXPECT_TRUE(d.getTransferIsFinished());
    EXPECT_FALSE(d.getSuccess());
    EXPECT_EQ(d.getStatus(), 0);
}

// The connection's clock while a test holds it: moved on by hand.
static std::chrono::steady_clock::time_point testTime;
// Returns only the hand-set testTime, so the connection's time moves when the test moves it.
static std::chrono::steady_clock::time_point testClock() { return testTime; }

// A server that sends nothing is waited for: the transfer stays open through
// any silence (the connection's clock moved on by an hour before the answer
// begins, by years in its middle; the player's Cancel ends it), and takes the
// answer when it comes.
TEST_F(DownloadTest, SilentServerIsWaitedFor) {
    // A raw listener replaces ScoreServer here, so that the test decides when each byte is
    // written.
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    ASSERT_EQ(bind(listener, (sockaddr*)&a, sizeof a), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    getsockname(listener, (sockaddr*)&a, &length);
    testTime = std::chrono::steady_clock::now();
    // Connection::now is set to testClock, so time-outs see only the hand-moved clock.
    SavedValue<Connection::Clock> clock(Connection::now, testClock);
    Download d(base, ntohs(a.sin_port));
    // accept waits for the Download's connection. The listener is then closed, since this test
    // takes just one connection.
    int server = accept(listener, nullptr, nullptr);
    ::close(listener);
    ASSERT_GE(server, 0);
    // OnExit closes the accepted socket on every way out, failed assertions included.
    OnExit closeServer([server] { ::close(server); });

    std::string parts[] = {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nla", "te"};
    // The silences are in hours: 1 before the answer, then 24*365*30 = 262800 hours, thirty years
    // of days, after "la". received holds the body bytes expected before each silence.
    int silences[] = {1, 24 * 365 * 30};
    int received[] = {0, 2};
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(std::to_string(silences[i]) + " h of silence");
        // The bytes so far are in, then the clock moves on.
        for (int k = 0; k < 5000 && d.getFileSize() < received[i] && !d.getTransferIsFinished(); k++)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(d.getFileSize(), received[i]);
        testTime += std::chrono::hours(silences[i]);
        // About 100 ms, 200 rounds of 0.5 ms, gives any time-out the chance to act before the
        // check that the transfer is still open.
        for (int k = 0; k < 200 && !d.getTransferIsFinished(); k++)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        EXPECT_FALSE(d.getTransferIsFinished());
        EXPECT_EQ(write(server, parts[i].data(), parts[i].size()), (ssize_t)parts[i].size());
    }
    // "te" brings the body to the 4 bytes of its Content-Length, so the answer completes.
    EXPECT_TRUE(pollToEnd(d));
    EXPECT_TRUE(d.getSuccess());
    EXPECT_EQ(data(d), "late");
}

// The server sends 3 of 100 body bytes and keeps the socket open, so any end the server sees must
// come from the client's cancel.
TEST_F(DownloadTest, CancelledTransferNeverFinishesAndTheServerSeesTheEnd) {
    ScoreServer::Script s;
    s.segments = {{"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc", 0}};
    s.end = ScoreServer::KEEP_OPEN;
    server.setScript(s);
    Download d(base, server.port());
    while (d.getFileSize() < 3 && !d.getTransferIsFinished())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    d.cancel();
    // After cancel the transfer never reports finished, checked 100 times about 1 ms apart.
    for (int i = 0; i < 100; i++) {
        EXPECT_FALSE(d.getTransferIsFinished());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // This waits up to about 30 seconds for the server to read end-of-stream.
    for (int i = 0; i < 30000 && server.eofCount() == 0; i++)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Exactly one end is seen, that of this single connection.
    EXPECT_EQ(server.eofCount(), 1);
}
