#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/net/http_transfer.h"

namespace rotapix::platform {

// One HTTP client per purpose (the update check, the download, the contact
// form). A request runs on a worker while the caller's thread keeps handling
// its messages, and returns once the transfer has ended and its events have
// been raised on the caller's thread. The settings are fixed: the system's
// Internet and proxy settings, no cache read or written, no cookies, a kept
// connection, "text/html, */*" accepted, the system's time-outs and no limit
// on the wait.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    // A GET when the form data is empty, otherwise a POST of the form data
    // as "application/x-www-form-urlencoded". False, and nothing changes for
    // the transfer under way, while this client is busy.
    virtual bool Request(const std::string& url, const std::string& formData) = 0;
    virtual bool Busy() const = 0;

    // The longest body a request of this client takes: a longer one is not
    // read further, and a request that succeeded with it fails instead.
    uint64_t maxBody = core::net::kAnyBodySize;

    // Status 200 or 206 and the whole body (as much as announced, if it was).
    std::function<void(const std::string& contentType, const std::string& body)> onDone;
    // At every block received: 0 to 100, or 0 while the size is unknown.
    std::function<void(int percent)> onProgress;
    // Any other final status.
    std::function<void(int status, const std::string& body)> onHttpError;
    // No status came (no connection, no server, no answer).
    std::function<void()> onHostUnreachable;
    // The wait has no limit, so this never comes; kept for the handlers
    // that are wired to it.
    std::function<void()> onWaitTimeout;
    // The last event of every failed request.
    std::function<void()> onAnyError;

protected:
    // The final events of a transfer, in their order.
    void Deliver(const core::net::HttpTransfer& transfer) {
        switch (core::net::OutcomeOf(transfer)) {
            case core::net::HttpOutcome::Done:
                if (onDone) onDone(transfer.contentType, transfer.body);
                return;
            case core::net::HttpOutcome::HttpError:
                if (onHttpError) onHttpError(transfer.status, transfer.body);
                break;
            case core::net::HttpOutcome::HostUnreachable:
                if (onHostUnreachable) onHostUnreachable();
                break;
            case core::net::HttpOutcome::Broken:
            case core::net::HttpOutcome::TooLarge: break;
        }
        if (onAnyError) onAnyError();
    }
};

// Makes the clients.
class HttpClients {
public:
    virtual ~HttpClients() = default;
    virtual std::unique_ptr<HttpClient> Make() = 0;
};

}  // namespace rotapix::platform
