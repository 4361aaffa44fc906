/*
 * Provides in-memory HTTP clients and release signing for tests. Every client made by
 * FakeHttpClients::Make shares the site's answers and its record of requests. A request is logged
 * and whileBusy runs while the client reports busy. The stored answer is then cut to maxBody, as
 * the real client reads it, and handed to Deliver at once. Ok, Status and CutShort build the
 * transfers a test stores in answers, and FakeSelfUpdate accepts only signatures that Sign makes.
 */
#include "platform/fake/fake_net.h"

#include <cstdio>

#include "core/on_exit.h"

namespace rotapix::platform::fake {
namespace {

class FakeHttpClient : public HttpClient {
public:
    explicit FakeHttpClient(FakeHttpClients& site) : site_(site) {}

    bool Request(const std::string& url, const std::string& formData) override {
        // A second request on the same client while one is under way, such as one from whileBusy,
        // gets false and is not recorded.
        if (busy_) return false;
        busy_ = true;
        const core::OnExit idle([this] { busy_ = false; });
        const FakeHttpClients::Sent sent{url, formData};
        site_.sent.push_back(sent);
        if (site_.whileBusy) site_.whileBusy(sent);
        const auto answer = site_.answers.find(url);
        const core::net::HttpTransfer served =
            answer == site_.answers.end() ? core::net::HttpTransfer{} : answer->second;
        // Read as the real client reads: not at all past an announced
        // length over the limit, otherwise up to the limit.
        core::net::HttpTransfer transfer = served;
        transfer.body.clear();
        // With maxBody 100 and an announced length of 150, overLimit is set and the body stays
        // empty; with no announced length, a 150-byte body goes to TakeBlock with the limit.
        transfer.overLimit = served.announcedLength && *served.announcedLength > maxBody;
        if (!transfer.overLimit) core::net::TakeBlock(transfer, served.body, maxBody);
        // Progress is reported once, and only for an answered, non-empty body.
        if (transfer.answered && !transfer.body.empty() && onProgress)
            onProgress(core::net::ProgressPercent(transfer.body.size(), transfer.announcedLength));
        Deliver(transfer);
        return true;
    }
    bool Busy() const override { return busy_; }

private:
    FakeHttpClients& site_;
    bool busy_ = false;
};

}  // namespace

std::unique_ptr<HttpClient> FakeHttpClients::Make() {
    return std::make_unique<FakeHttpClient>(*this);
}

core::net::HttpTransfer FakeHttpClients::Ok(std::string body) {
    core::net::HttpTransfer transfer;
    transfer.answered = true;
    transfer.status = 200;
    // Announces the body's own length, so the transfer looks complete.
    transfer.announcedLength = body.size();
    transfer.contentType = "application/octet-stream";
    transfer.body = std::move(body);
    return transfer;
}

core::net::HttpTransfer FakeHttpClients::Status(int status, std::string body) {
    core::net::HttpTransfer transfer = Ok(std::move(body));
    transfer.status = status;
    transfer.contentType = "text/html";
    return transfer;
}

core::net::HttpTransfer FakeHttpClients::CutShort(std::string body, uint64_t announced) {
    core::net::HttpTransfer transfer = Ok(std::move(body));
    // Keeps Ok's body but announces more bytes than it holds.
    transfer.announcedLength = announced;
    return transfer;
}

// FNV-1a of the data: enough to tell any change of it in a test.
std::string FakeSelfUpdate::Sign(const std::string& data) {
    // The 64-bit FNV offset basis and prime; the result prints as 16 zero-padded hex digits after
    // "release:", which fits the 32-byte buffer.
    uint64_t hash = 14695981039346656037ull;
    for (const char c : data) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char text[32];
    std::snprintf(text, sizeof text, "release:%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace rotapix::platform::fake
