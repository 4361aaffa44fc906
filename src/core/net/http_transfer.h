#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rotapix::core::net {

// What one HTTP request brought back, however it ended.
struct HttpTransfer {
    bool answered = false;  // a status line arrived
    int status = 0;
    std::optional<uint64_t> announcedLength;  // the Content-Length, when sent
    bool readToEnd = true;                    // no read of the body failed
    bool overLimit = false;                   // the body would pass the request's limit: the rest was not read
    std::string contentType;
    std::string body;
};

enum class HttpOutcome {
    Done,             // 200 or 206 with the whole body
    HttpError,        // any other status
    HostUnreachable,  // no status at all
    Broken,           // the body stopped short of (or ran past) what was announced
    TooLarge,         // a success status, with a body longer than the request takes
};

// A request that takes a body of any size.
inline constexpr uint64_t kAnyBodySize = UINT64_MAX;

HttpOutcome OutcomeOf(const HttpTransfer& transfer);

// Takes a received block into the body, unless the body would grow past
// `limit`: then the transfer is marked over the limit, keeps nothing more,
// and false says to read no further.
bool TakeBlock(HttpTransfer& transfer, std::string_view block, uint64_t limit);

// Percentage of the body received, to the nearest whole number; 0 while the
// total is unknown, never above 100.
int ProgressPercent(uint64_t received, std::optional<uint64_t> total);

}  // namespace rotapix::core::net
