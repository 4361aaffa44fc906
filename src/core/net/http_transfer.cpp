/*
 * Judges a finished HTTP request from its HttpTransfer record, appends received blocks under a
 * size limit and reports progress. TakeBlock fills the record while reading, and OutcomeOf
 * classifies it afterwards.
 */
#include "core/net/http_transfer.h"

#include <cmath>

namespace rotapix::core::net {

HttpOutcome OutcomeOf(const HttpTransfer& transfer) {
    if (!transfer.answered) return HttpOutcome::HostUnreachable;
    // Checked before overLimit, so TooLarge is reported only for a 200 or 206.
    if (transfer.status != 200 && transfer.status != 206) return HttpOutcome::HttpError;
    if (transfer.overLimit) return HttpOutcome::TooLarge;
    if (!transfer.readToEnd) return HttpOutcome::Broken;
    if (transfer.announcedLength && *transfer.announcedLength != transfer.body.size()) return HttpOutcome::Broken;
    return HttpOutcome::Done;
}

bool TakeBlock(HttpTransfer& transfer, std::string_view block, uint64_t limit) {
    // Written as a subtraction so that nothing wraps, even with kAnyBodySize. With limit 10, body
    // 8 and block 3, 8 > 7 refuses the block and the body keeps its 8 bytes.
    if (block.size() > limit || transfer.body.size() > limit - block.size()) {
        transfer.overLimit = true;
        return false;
    }
    transfer.body.append(block);
    return true;
}

int ProgressPercent(uint64_t received, std::optional<uint64_t> total) {
    if (!total || *total == 0) return 0;
    if (received >= *total) return 100;
    // lround rounds halves away from zero, so 199 of 200 (99.5) already shows 100.
    return static_cast<int>(std::lround(static_cast<double>(received) * 100.0 / static_cast<double>(*total)));
}

}  // namespace rotapix::core::net
