// The client side of an HTTP/1.1 connection over IPv4 TCP.
//
// Writing blocks the caller (lookup, connect, send), the connect and the send
// bounded in time; reading never blocks: pump() polls with a zero time-out and
// reads at most once, however long the server stays silent.
#include "savedata/httplink/Connection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "savedata/httplink/Response.h"

namespace httplink {

int Connection::connectTimeoutMs = 10000;
int Connection::sendTimeoutMs = 15000;
Connection::Clock Connection::now = std::chrono::steady_clock::now;

// Each pump() reads at most this many bytes, so a long answer takes many pumps.
static const int receiveBlock = 2048;

unsigned int atoaddr(const char* host) {
    in_addr address;
    if (inet_pton(AF_INET, host, &address) == 1)
        return address.s_addr;
    addrinfo hints;
    memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found)
        return 0;
    unsigned int result = 0;
    for (addrinfo* a = found; a && !result; a = a->ai_next)
        if (a->ai_family == AF_INET)
            result = ((sockaddr_in*)a->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return result;
}

// Waits until the socket is ready for the events or the time runs out; true
// when it is ready. Interrupted waits go on with the time that is left.
static bool waitFor(int sock, short events, int timeoutMs) {
    // The deadline is fixed once, so an interrupted wait resumes with the remainder: interrupted 4
    // s into a 10000 ms limit, the next poll waits about 6 s.
    auto deadline = Connection::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Connection::now()).count();
        if (left < 0)
            left = 0;
        pollfd p = {sock, events, 0};
        int n = poll(&p, 1, (int)left);
        if (n > 0)
            return true;
        // errno is only looked at when poll returned -1; a return of 0 is the time running out.
        if (n == 0 || errno != EINTR)
            return false;
    }
}

int datawaiting(int sock) {
    for (;;) {
        // A zero time-out makes this a check, never a wait.
        pollfd p = {sock, POLLIN, 0};
        int n = poll(&p, 1, 0);
        if (n >= 0)
            return n > 0 ? 1 : 0;
        if (errno != EINTR)
            return -1;
    }
}

// Text taken from C strings cannot hold NUL; a CR or LF would end the line.
static bool hasLineBreak(const char* text) { return strpbrk(text, "\r\n") != nullptr; }

Connection::Connection(const char* host, int port) : m_Host(host ? host : ""), m_Port(port) {}

Connection::~Connection() { close(); }

void Connection::setcallbacks(ResponseBegin_CB begin, ResponseData_CB data, ResponseComplete_CB complete,
                              void* userdata) {
    m_ResponseBegin_CB = begin;
    m_ResponseData_CB = data;
    m_ResponseComplete_CB = complete;
    m_UserData = userdata;
}

int Connection::connect() {
    unsigned int address = atoaddr(m_Host.c_str());
    if (!address)
        return 0;
    // SOCK_CLOEXEC keeps the socket from being inherited by child processes.
    m_Sock = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_Sock < 0)
        return 0;
    // Non-blocking from here on: connect and send wait in poll with a limit.
    fcntl(m_Sock, F_SETFL, fcntl(m_Sock, F_GETFL) | O_NONBLOCK);
    sockaddr_in target;
    memset(&target, 0, sizeof target);
    target.sin_family = AF_INET;
    target.sin_port = htons((unsigned short)m_Port);
    target.sin_addr.s_addr = address;
    // A non-blocking connect normally fails at once with EINPROGRESS; the socket turning writable
    // marks the end of the attempt, and SO_ERROR tells whether it succeeded.
    if (::connect(m_Sock, (sockaddr*)&target, sizeof target) != 0) {
        if (errno != EINPROGRESS && errno != EINTR)
            return 0;
        if (!waitFor(m_Sock, POLLOUT, connectTimeoutMs))
            return 0;
        int error = 0;
        socklen_t length = sizeof error;
        if (getsockopt(m_Sock, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
            return 0;
    }
    return 1;
}

int Connection::putrequest(const char* method, const char* url) {
    // Only one request can be open at a time; a second putrequest before endheaders is refused.
    if (m_State != IDLE || !method || !url)
        return 0;
    if (hasLineBreak(method) || hasLineBreak(url))
        return 0;
    std::string line = std::string(method) + " " + url + " HTTP/1.1";
    // The request line is capped at maxRequestLine (511) characters, method and "HTTP/1.1"
    // included.
    if (line.size() > maxRequestLine)
        return 0;
    m_State = REQUEST_OPEN;
    m_RequestRefused = false;
    m_Buffer.push_back(line);
    putheader("Host", m_Host.c_str());
    putheader("Accept-Encoding", "identity");
    // The parser is queued as the request is begun, so answers are matched to requests in the
    // order they were sent.
    m_Outstanding.push_back(new Response(method, *this));
    return 1;
}

void Connection::putheader(const char* name, const char* value) {
    if (m_State != REQUEST_OPEN)
        return;
    // A bad header does not end the request at once; it marks it, and endheaders then drops the
    // whole request.
    if (!name || !value || hasLineBreak(name) || hasLineBreak(value)) {
        m_RequestRefused = true;
        return;
    }
    m_Buffer.push_back(std::string(name) + ": " + value);
}

void Connection::putheader(const char* name, int value) {
    char text[32];
    snprintf(text, sizeof text, "%d", value);
    putheader(name, text);
}

int Connection::endheaders() {
    if (m_State != REQUEST_OPEN)
        return 0;
    m_State = IDLE;
    // A refused request's lines and its queued parser are thrown away, so the queue holds only
    // requests that were sent.
    if (m_RequestRefused) {
        m_Buffer.clear();
        delete m_Outstanding.back();
        m_Outstanding.pop_back();
        return 0;
    }
    // The empty last line makes the head end in a blank line, which is how the server finds its
    // end.
    m_Buffer.push_back("");
    std::string head;
    for (const std::string& line : m_Buffer)
        head += line + "\r\n";
    m_Buffer.clear();
    return send((const unsigned char*)head.data(), (int)head.size());
}

int Connection::send(const unsigned char* data, int count) {
    // The connection is made lazily, on the first send.
    if (m_Sock < 0 && !connect())
        return 0;
    int sent = 0;
    while (sent < count) {
        // MSG_NOSIGNAL makes a write to a closed peer fail with EPIPE instead of raising SIGPIPE.
        ssize_t n = ::send(m_Sock, data + sent, (size_t)(count - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += (int)n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // The time limit applies to each stall separately, not to the send as a whole.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(m_Sock, POLLOUT, sendTimeoutMs))
            continue;
        return 0;
    }
    return 1;
}

int Connection::request(const char* method, const char* url, const char** headers, const unsigned char* body,
                        int bodySize) {
    bool hasLength = false;
    if (headers) {
        // Headers come as name and value pairs ended by a null name; a name without a value fails
        // the request before anything is queued.
        for (const char** h = headers; *h; h += 2) {
            if (!h[1])
                return 0;
            if (strcasecmp(h[0], "content-length") == 0)
                hasLength = true;
        }
    }
    if (!putrequest(method, url))
        return 0;
    // Content-Length is added only when there is a body and the caller did not give one.
    if (body && !hasLength)
        putheader("Content-Length", bodySize);
    if (headers)
        for (const char** h = headers; *h; h += 2)
            putheader(h[0], h[1]);
    if (!endheaders())
        return 0;
    if (body && !send(body, bodySize))
        return 0;
    return 1;
}

int Connection::pump() {
    if (m_Outstanding.empty())
        return 1;
    if (m_Sock < 0)
        return 0;
    int waiting = datawaiting(m_Sock);
    if (waiting < 0)
        return 0;
    if (waiting == 0)
        return 1;
    unsigned char buffer[receiveBlock];
    ssize_t n = recv(m_Sock, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0)
        return errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK ? 1 : 0;
    // An orderly close can only end the oldest response, and only one whose body has no length;
    // any other response in progress makes the close a failure.
    if (n == 0) {
        Response* oldest = m_Outstanding.front();
        if (!oldest->notifyconnectionclosed())
            return 0;
        delete oldest;
        m_Outstanding.pop_front();
        close();
        return 1;
    }
    int offset = 0;
    // One read may finish several pipelined answers, so what the oldest parser leaves goes to the
    // next one in the queue.
    while (offset < n && !m_Outstanding.empty()) {
        Response* oldest = m_Outstanding.front();
        int used = 0;
        if (!oldest->pump(buffer + offset, (int)n - offset, &used))
            return 0;
        bool done = oldest->completed();
        if (done) {
            delete oldest;
            m_Outstanding.pop_front();
        }
        // Stopping when the parser took nothing and did not finish keeps the loop from spinning on
        // the same bytes.
        if (used <= 0 && !done)
            break;
        offset += used;
    }
    // Bytes after the last outstanding response belong to no request: dropped.
    return 1;
}

void Connection::close() {
    if (m_Sock >= 0) {
        ::close(m_Sock);
        m_Sock = -1;
    }
    // Pending parsers are deleted without their complete callback being called.
    for (Response* r : m_Outstanding)
        delete r;
    m_Outstanding.clear();
    m_State = IDLE;
    m_Buffer.clear();
}

}  // namespace httplink
