#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/http_client.h"

namespace rotapix::platform::win32 {

// One message taken from the queue, handled as the program's own message
// loop handles it.
using MessageDispatch = std::function<void(MSG& message)>;

// Clients over WinINet (present since Windows XP). A request's transfer runs
// on a thread of its own while the calling thread waits for it handling its
// messages through `dispatch`; a WM_QUIT met there ends the transfer, raises
// none of its events, and is posted again for the loop outside.
class Win32HttpClients : public HttpClients {
public:
    Win32HttpClients(std::string userAgent, MessageDispatch dispatch)
        : userAgent_(std::move(userAgent)), dispatch_(std::move(dispatch)) {}

    std::unique_ptr<HttpClient> Make() override;

private:
    std::string userAgent_;
    MessageDispatch dispatch_;
};

}  // namespace rotapix::platform::win32
