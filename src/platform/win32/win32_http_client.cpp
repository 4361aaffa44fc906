#include "platform/win32/win32_http_client.h"

#include <wininet.h>

#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "core/app_error.h"
#include "core/on_exit.h"
#include "win32/handles.h"
#include "win32/wide.h"

namespace rotapix::platform::win32 {

using rotapix::win32::UniqueHandle;
using rotapix::win32::Wide;

namespace {

struct InternetCloser {
    void operator()(HINTERNET handle) const {
        if (handle) ::InternetCloseHandle(handle);
    }
};
using UniqueInternet = std::unique_ptr<void, InternetCloser>;

constexpr DWORD kRequestFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_PRAGMA_NOCACHE | INTERNET_FLAG_NO_CACHE_WRITE |
                                INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_KEEP_CONNECTION | INTERNET_FLAG_NO_UI;
constexpr DWORD kBlockSize = 16 * 1024;

// One transfer, owned together by the worker that runs it and the thread
// that waits for it, so that a cancelled worker may end after the request
// has returned. The worker reports progress here; the waiting thread may
// cancel by closing the request handle, which ends any WinINet call blocked
// on it. Each transfer has a session of its own with the system's Internet
// and proxy settings.
class Transfer {
public:
    Transfer(std::wstring userAgent, std::wstring url, std::string formData, uint64_t maxBody)
        : userAgent_(std::move(userAgent)),
          url_(std::move(url)),
          formData_(std::move(formData)),
          maxBody_(maxBody),
          wake_(::CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
        if (!wake_) throw core::AppError("Unable to start a transfer");
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    HANDLE Wake() const { return wake_.get(); }
    const core::net::HttpTransfer& Result() const { return result_; }

    // The waiting thread.
    void Cancel() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            cancelled_ = true;
        }
        Release();
    }
    std::vector<int> TakeProgress() {
        std::vector<int> taken;
        const std::lock_guard<std::mutex> lock(mutex_);
        taken.swap(progress_);
        return taken;
    }

    // The worker.
    void Run();

private:
    // The request handle joins the transfer, unless it was cancelled before.
    bool Adopt(HINTERNET request) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (cancelled_) {
            ::InternetCloseHandle(request);
            return false;
        }
        request_ = request;
        return true;
    }
    void Release() {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (request_) ::InternetCloseHandle(request_);
        request_ = nullptr;
    }
    void ReportProgress(int percent) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            progress_.push_back(percent);
        }
        ::SetEvent(wake_.get());
    }
    void Exchange(HINTERNET request);

    const std::wstring userAgent_;
    const std::wstring url_;
    const std::string formData_;
    const uint64_t maxBody_;
    const UniqueHandle wake_;
    core::net::HttpTransfer result_;  // the worker's until it has ended

    std::mutex mutex_;
    HINTERNET request_ = nullptr;
    bool cancelled_ = false;
    std::vector<int> progress_;
};

std::wstring Header(HINTERNET request, DWORD query) {
    std::wstring text(64, L'\0');
    for (;;) {
        DWORD bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        if (::HttpQueryInfoW(request, query, text.data(), &bytes, nullptr)) {
            text.resize(bytes / sizeof(wchar_t));
            return text;
        }
        if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER) return {};
        text.resize(bytes / sizeof(wchar_t) + 1);
    }
}

// A status, a length or nothing: decimal digits only.
std::optional<uint64_t> Number(const std::wstring& text) {
    if (text.empty() || text.size() > 19) return std::nullopt;
    uint64_t value = 0;
    for (const wchar_t c : text) {
        if (c < L'0' || c > L'9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - L'0');
    }
    return value;
}

void Transfer::Run() {
    URL_COMPONENTSW parts{};
    parts.dwStructSize = sizeof parts;
    parts.dwHostNameLength = 1;  // non-zero: point into the address
    parts.dwUrlPathLength = 1;
    parts.dwExtraInfoLength = 1;
    if (!::InternetCrackUrlW(url_.c_str(), 0, 0, &parts) || !parts.dwHostNameLength) return;
    if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) return;
    const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
    path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    if (path.empty()) path = L"/";

    const UniqueInternet session(
        ::InternetOpenW(userAgent_.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!session) return;
    const UniqueInternet connection(
        ::InternetConnectW(session.get(), host.c_str(), parts.nPort, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0));
    if (!connection) return;
    LPCWSTR accepted[] = {L"text/html", L"*/*", nullptr};
    const DWORD flags = kRequestFlags | (parts.nScheme == INTERNET_SCHEME_HTTPS ? INTERNET_FLAG_SECURE : 0);
    HINTERNET request = ::HttpOpenRequestW(connection.get(), formData_.empty() ? L"GET" : L"POST", path.c_str(),
                                           nullptr, nullptr, accepted, flags, 0);
    if (!request || !Adopt(request)) return;
    try {
        Exchange(request);
    } catch (const std::bad_alloc&) {
        result_.readToEnd = false;  // a body beyond the memory of the process
    }
    Release();
}

void Transfer::Exchange(HINTERNET request) {
    static constexpr wchar_t kFormHeader[] = L"Content-Type: application/x-www-form-urlencoded\r\n";
    const bool post = !formData_.empty();
    if (!::HttpSendRequestW(request, post ? kFormHeader : nullptr, post ? static_cast<DWORD>(-1) : 0,
                            post ? const_cast<char*>(formData_.data()) : nullptr, static_cast<DWORD>(formData_.size())))
        return;
    const auto status = Number(Header(request, HTTP_QUERY_STATUS_CODE));
    if (!status) return;
    result_.answered = true;
    result_.status = static_cast<int>(*status);
    result_.announcedLength = Number(Header(request, HTTP_QUERY_CONTENT_LENGTH));
    result_.contentType = rotapix::win32::Narrow(Header(request, HTTP_QUERY_CONTENT_TYPE));
    // A body announced longer than taken is not read at all.
    result_.overLimit = result_.announcedLength && *result_.announcedLength > maxBody_;
    if (result_.overLimit) return;

    std::vector<char> block(kBlockSize);
    for (;;) {
        DWORD read = 0;
        if (!::InternetReadFile(request, block.data(), kBlockSize, &read)) {
            result_.readToEnd = false;
            return;
        }
        if (read == 0 || !core::net::TakeBlock(result_, std::string_view(block.data(), read), maxBody_)) return;
        ReportProgress(core::net::ProgressPercent(result_.body.size(), result_.announcedLength));
    }
}

DWORD WINAPI TransferThread(void* owner) {
    const std::unique_ptr<std::shared_ptr<Transfer>> transfer(static_cast<std::shared_ptr<Transfer>*>(owner));
    (*transfer)->Run();
    return 0;
}

// The worker of one transfer. Once the request is over (a WM_QUIT, or a
// handler that threw) the transfer is cancelled, and the worker given a
// moment to end; one stuck in the system (a name lookup that does not
// return) is left to end on its own, so that the program can.
class Worker {
public:
    explicit Worker(const std::shared_ptr<Transfer>& transfer) : transfer_(transfer) {
        auto owner = std::make_unique<std::shared_ptr<Transfer>>(transfer);
        thread_ =
            rotapix::win32::MakeUniqueHandle(::CreateThread(nullptr, 0, &TransferThread, owner.get(), 0, nullptr));
        if (!thread_) throw core::AppError("Unable to start a transfer");
        owner.release();  // the thread's now
    }
    ~Worker() {
        transfer_->Cancel();
        ::WaitForSingleObject(thread_.get(), kCancelledWaitMs);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    HANDLE Handle() const { return thread_.get(); }

private:
    static constexpr DWORD kCancelledWaitMs = 3000;
    std::shared_ptr<Transfer> transfer_;
    UniqueHandle thread_;
};

class Win32HttpClient : public HttpClient {
public:
    Win32HttpClient(const std::string& userAgent, const MessageDispatch& dispatch)
        : userAgent_(Wide(userAgent)), dispatch_(dispatch) {}

    bool Busy() const override { return busy_; }
    bool Request(const std::string& url, const std::string& formData) override;

private:
    void RaiseProgress(Transfer& transfer) {
        for (const int percent : transfer.TakeProgress())
            if (onProgress) onProgress(percent);
    }

    const std::wstring userAgent_;
    const MessageDispatch dispatch_;
    bool busy_ = false;
};

bool Win32HttpClient::Request(const std::string& url, const std::string& formData) {
    if (busy_) return false;
    busy_ = true;
    const core::OnExit idle([this] { busy_ = false; });

    const auto transfer = std::make_shared<Transfer>(userAgent_, Wide(url), formData, maxBody);
    bool quit = false;
    WPARAM quitCode = 0;
    {
        Worker worker(transfer);
        const HANDLE handles[] = {worker.Handle(), transfer->Wake()};
        for (bool ended = false; !ended && !quit;) {
            switch (::MsgWaitForMultipleObjectsEx(2, handles, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE)) {
                case WAIT_OBJECT_0: ended = true; break;
                case WAIT_OBJECT_0 + 1: RaiseProgress(*transfer); break;
                case WAIT_OBJECT_0 + 2: {
                    MSG message;
                    while (!quit && ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                        if (message.message == WM_QUIT) {
                            quit = true;
                            quitCode = message.wParam;
                        } else {
                            dispatch_(message);
                        }
                    }
                    break;
                }
                default: ended = true; break;  // the wait itself failed: the transfer is cancelled
            }
        }
    }  // the worker has ended here, or been cancelled
    if (quit) {
        ::PostQuitMessage(static_cast<int>(quitCode));
        return true;
    }
    RaiseProgress(*transfer);
    Deliver(transfer->Result());
    return true;
}

}  // namespace

std::unique_ptr<HttpClient> Win32HttpClients::Make() {
    return std::make_unique<Win32HttpClient>(userAgent_, dispatch_);
}

}  // namespace rotapix::platform::win32
