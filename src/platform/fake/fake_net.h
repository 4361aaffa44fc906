#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/http_client.h"
#include "platform/self_update.h"

namespace rotapix::platform::fake {

// A web site in memory for every client made here: each request is recorded
// and answered at once from `answers` by its address; an address not there
// is a host that does not answer.
class FakeHttpClients : public HttpClients {
public:
    struct Sent {
        std::string url, formData;
    };

    std::unique_ptr<HttpClient> Make() override;

    static core::net::HttpTransfer Ok(std::string body);
    static core::net::HttpTransfer Status(int status, std::string body = {});
    // A body that stopped after these bytes of the announced length.
    static core::net::HttpTransfer CutShort(std::string body, uint64_t announced);

    std::map<std::string, core::net::HttpTransfer> answers;
    std::vector<Sent> sent;
    // Runs while a request is under way (its client is busy), before the
    // answer's events.
    std::function<void(const Sent&)> whileBusy;
};

// Signatures of a release key of its own: `Sign` makes them.
class FakeSelfUpdate : public SelfUpdate {
public:
    struct Started {
        std::string script, executable;
    };

    static std::string Sign(const std::string& data);
    bool IsReleaseSignature(const std::string& data, const std::string& signature) override {
        return signature == Sign(data);
    }
    bool StartInstallScript(const std::string& script, const std::string& executable) override {
        started.push_back({script, executable});
        return canStart;
    }

    std::vector<Started> started;
    bool canStart = true;
};

}  // namespace rotapix::platform::fake
