#pragma once

#include <winsock2.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "win32.h"

namespace rotapix::e2e {

// What the test site answers for one path.
struct Reply {
    int status = 200;
    std::string body;
    // The Content-Length sent; nothing: none, the end of the body is the end
    // of the connection.
    std::optional<uint64_t> contentLength;
    // Takes the request and never answers (until the server goes).
    bool stall = false;

    static Reply Ok(std::string body);
    static Reply WithoutLength(std::string body);
    // Announces `announced` bytes, sends the body, closes.
    static Reply CutShort(std::string body, uint64_t announced);
};

// A small HTTP/1.1 server of the test suite on 127.0.0.1, on a port the
// system picks, in a thread of the driver. One connection at a time, each
// closed after its answer ("Connection: close"); a path without a reply
// gets 404. Every request is recorded.
class TestHttpServer {
public:
    struct Request {
        std::string method, path, headers, body;
    };

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const;
    void Serve(const std::string& path, Reply reply);
    std::vector<Request> Requests() const;
    // The paths requested, in order.
    std::vector<std::string> Paths() const;

private:
    void Run();
    void Answer(SOCKET client);

    SOCKET listener_ = INVALID_SOCKET;
    unsigned short port_ = 0;
    UniqueHandle stop_;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<Request> requests_;
    std::thread thread_;
};

// "http://127.0.0.1:<port>/" of a port nobody listens on.
std::string ClosedPortUrl();

// The value of a header in a request's header lines ("Name: value"), the
// name matched in any letter case; empty when it is not there.
std::string HeaderValue(const std::string& headers, const std::string& name);

}  // namespace rotapix::e2e
