#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rotapix::core {

// What one HTTP request brought back, however it ended.
struct HttpTransfer {
    bool answered = false;  // a status line arrived
    int status = 0;
    std::optional<uint64_t> announcedLength;  // the Content-Length, when sent
    bool readToEnd = true;                    // no read of the body failed
    std::string contentType;
    std::string body;
};

enum class HttpOutcome {
    Done,             // 200 or 206 with the whole body
    HttpError,        // any other status
    HostUnreachable,  // no status at all
    Broken,           // the body stopped short of (or ran past) what was announced
};

HttpOutcome OutcomeOf(const HttpTransfer& transfer);

// Percentage of the body received, to the nearest whole number; 0 while the
// total is unknown, never above 100.
int ProgressPercent(uint64_t received, std::optional<uint64_t> total);

}  // namespace rotapix::core
