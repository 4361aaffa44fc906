/*
 * Runs the test HTTP server. A listener on a loopback port that the system picks feeds a thread
 * that accepts one connection at a time. That thread reads the request, records it and answers
 * from the reply registered for its path. Serve, Requests and the reply lookup share replies_ and
 * requests_ under mutex_. The destructor signals stop_, which releases a stalled answer, then
 * closes the listener, which ends the accept loop.
 */
#include "http_server.h"

#include <ws2tcpip.h>

#include <cctype>
#include <stdexcept>

namespace rotapix::e2e {
namespace {

// A function-local static in StartWinsock creates it once; WSACleanup runs at process exit.
struct Winsock {
    Winsock() {
        WSADATA data;
        if (WSAStartup(MAKEWORD(2, 2), &data) != 0) throw std::runtime_error("Winsock does not start");
    }
    ~Winsock() { WSACleanup(); }
};

void StartWinsock() {
    static Winsock winsock;
}

// Closes its socket when it goes out of scope, so Run closes each client however Answer returns.
class Socket {
public:
    explicit Socket(SOCKET socket) : socket_(socket) {}
    ~Socket() {
        if (socket_ != INVALID_SOCKET) closesocket(socket_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    SOCKET Get() const { return socket_; }

private:
    SOCKET socket_;
};

// A listening socket on 127.0.0.1 and the port the system gave it.
SOCKET Listen(unsigned short& port) {
    StartWinsock();
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (listener == INVALID_SOCKET) throw std::runtime_error("no socket");
    // Port 0 in the zeroed address lets bind take a free port; getsockname then reads which one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 8) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // Any failed step closes the socket before throwing.
        closesocket(listener);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    return listener;
}

bool SendAll(SOCKET socket, const std::string& bytes) {
    for (size_t sent = 0; sent < bytes.size();) {
        // send may take fewer bytes than asked, so the rest is sent again; an error ends with
        // false.
        const int n = send(socket, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        // Any other status gets a generic reason phrase after its number.
        default: return "Status";
    }
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

Reply Reply::Ok(std::string body) {
    Reply reply;
    reply.contentLength = body.size();
    reply.body = std::move(body);
    return reply;
}

Reply Reply::WithoutLength(std::string body) {
    Reply reply;
    reply.body = std::move(body);
    return reply;
}

Reply Reply::CutShort(std::string body, uint64_t announced) {
    Reply reply;
    reply.body = std::move(body);
    reply.contentLength = announced;
    return reply;
}

std::string HeaderValue(const std::string& headers, const std::string& name) {
    // The name must be followed by a colon, so "Content" does not match a "Content-Length:" line.
    // Example: "content-length:  12" asked as "Content-Length" gives "12", with the spaces
    // skipped.
    const std::string wanted = Lower(name) + ":";
    size_t begin = 0;
    while (begin < headers.size()) {
        size_t end = headers.find("\r\n", begin);
        if (end == std::string::npos) end = headers.size();
        const std::string line = headers.substr(begin, end - begin);
        if (Lower(line.substr(0, wanted.size())) == wanted) {
            const size_t value = line.find_first_not_of(' ', wanted.size());
            return value == std::string::npos ? std::string() : line.substr(value);
        }
        begin = end + 2;
    }
    return {};
}

// Manual reset, so once set the event stays signalled for any later wait.
TestHttpServer::TestHttpServer() : stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    // Listen runs before the thread starts, so port_ is set when the constructor returns.
    listener_ = Listen(port_);
    thread_ = std::thread([this] { Run(); });
}

TestHttpServer::~TestHttpServer() {
    SetEvent(stop_.get());
    closesocket(listener_);  // ends the accept
    thread_.join();
}

std::string TestHttpServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void TestHttpServer::Serve(const std::string& path, Reply reply) {
    const std::lock_guard<std::mutex> lock(mutex_);
    replies_[path] = std::move(reply);
}

std::vector<TestHttpServer::Request> TestHttpServer::Requests() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::vector<std::string> TestHttpServer::Paths() const {
    std::vector<std::string> paths;
    for (const Request& request : Requests()) paths.push_back(request.path);
    return paths;
}

void TestHttpServer::Run() {
    for (;;) {
        const SOCKET client = accept(listener_, nullptr, nullptr);
        if (client == INVALID_SOCKET) return;  // closed: the server goes
        const Socket owned(client);
        Answer(client);
    }
}

void TestHttpServer::Answer(SOCKET client) {
    std::string received;
    char buffer[4096];
    size_t headerEnd = std::string::npos;
    // Reads until the blank line that ends the headers; a client that closes first gets no answer
    // and is not recorded.
    while ((headerEnd = received.find("\r\n\r\n")) == std::string::npos) {
        const int n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        received.append(buffer, static_cast<size_t>(n));
    }
    Request request;
    const size_t lineEnd = received.find("\r\n");
    const std::string line = received.substr(0, lineEnd);
    const size_t space = line.find(' ');
    request.method = line.substr(0, space);
    // Example: "GET /a.jpg HTTP/1.1" gives method "GET" and path "/a.jpg"; any query stays in the
    // path used for lookup.
    request.path = line.substr(space + 1, line.find(' ', space + 1) - space - 1);
    request.headers = received.substr(lineEnd + 2, headerEnd - lineEnd - 2);
    request.body = received.substr(headerEnd + 4);
    const std::string length = HeaderValue(request.headers, "Content-Length");
    // Without Content-Length the body is only what arrived with the headers.
    const size_t expected = length.empty() ? 0 : std::stoul(length);
    while (request.body.size() < expected) {
        const int n = recv(client, buffer, sizeof buffer, 0);
        // A client that closes early leaves a short body, recorded as it is.
        if (n <= 0) break;
        request.body.append(buffer, static_cast<size_t>(n));
    }

    Reply reply;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before answering, so stalled and 404 requests show in Requests too.
        requests_.push_back(request);
        const auto it = replies_.find(request.path);
        reply = it != replies_.end() ? it->second : Reply{404, "<html>Not Found</html>", std::nullopt, false};
        if (it == replies_.end()) reply.contentLength = reply.body.size();
    }
    if (reply.stall) {
        // A stall holds this connection, and so the whole server, until the destructor sets stop_.
        WaitForSingleObject(stop_.get(), INFINITE);
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
                       "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
    // With no length the body ends with the connection; CutShort announces more than it sends.
    if (reply.contentLength) head += "Content-Length: " + std::to_string(*reply.contentLength) + "\r\n";
    if (!SendAll(client, head + "\r\n") || !SendAll(client, reply.body)) return;
    // Closed once the client has read it all and closed its side, so that
    // nothing unread turns the close into a reset.
    shutdown(client, SD_SEND);
    const DWORD drainMs = 5000;
    // Waits at most 5 s for the client to close its side.
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&drainMs), sizeof drainMs);
    while (recv(client, buffer, sizeof buffer, 0) > 0) {
    }
}

std::string ClosedPortUrl() {
    unsigned short port = 0;
    // The port was free when bound and has no listener once closed, so connecting to it is
    // refused.
    closesocket(Listen(port));
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

}  // namespace rotapix::e2e
