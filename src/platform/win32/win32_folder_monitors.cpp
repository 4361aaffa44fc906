/*
 * Watches folders for new file names and hands each name to a callback on the thread that created
 * the message-only window. Watch creates that window on first use, opens the folder for overlapped
 * listing, registers the callback under a fresh id and builds a Monitor. Each Monitor owns a
 * worker thread that issues ReadDirectoryChangesW, turns added names into Queue calls, and stops
 * when the Monitor is destroyed. Queue gathers reports under a mutex and posts one kReports
 * message. HandleMessage drains them on the window's thread and drops reports whose monitor was
 * already forgotten.
 */
#include "platform/win32/win32_folder_monitors.h"

#include <thread>

#include "core/app_error.h"
#include "win32/handles.h"
#include "win32/wide.h"

namespace rotapix::platform::win32 {

using rotapix::win32::Narrow;
using rotapix::win32::UniqueHandle;
using rotapix::win32::Wide;

namespace {

constexpr wchar_t kWindowClass[] = L"RotapixFolderMonitors";

// FormatMessageW allocates the text itself. Trailing CR/LF is trimmed, and an empty result falls
// back to "System error N" with the numeric code.
std::string SystemErrorText(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message(text ? text : L"", length);
    ::LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) message.pop_back();
    return message.empty() ? "System error " + std::to_string(error) : Narrow(message);
}

}  // namespace

// One folder's worker. All I/O on the folder is issued and cancelled on the
// worker itself, as CancelIo on Windows XP requires.
class Win32FolderMonitors::Monitor : public FolderMonitor {
public:
    Monitor(Win32FolderMonitors& owner, uint64_t id, UniqueHandle folder)
        : owner_(owner),
          id_(id),
          folder_(std::move(folder)),
          stop_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          ioDone_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          armed_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
        // The worker waits on all three events, so any failure must stop construction before the
        // thread starts.
        if (!stop_ || !ioDone_ || !armed_) throw core::AppError(SystemErrorText(::GetLastError()));
        worker_ = std::thread([this] { Run(); });
        // Names that appear from now on are seen: the first read is issued.
        ::WaitForSingleObject(armed_.get(), INFINITE);
        // armError_ is written by the worker before it sets armed_, so reading it after the wait
        // sees the final value. On failure the worker has already returned, so the join does not
        // block.
        if (armError_ != ERROR_SUCCESS) {
            worker_.join();
            throw core::AppError(SystemErrorText(armError_));
        }
    }

    // Joining before Forget means no further Queue call can arrive for this id. Reports already
    // queued are then skipped in HandleMessage because the receiver is gone.
    ~Monitor() override {
        ::SetEvent(stop_.get());
        worker_.join();
        owner_.Forget(id_);
    }

private:
    void Run() {
        // 64 KB, the most a folder on a network share delivers at once.
        std::vector<DWORD> buffer(16 * 1024);
        // The buffer is held as DWORDs so it keeps the DWORD alignment the call needs: 16384 × 4 =
        // 65536 bytes.
        const DWORD size = static_cast<DWORD>(buffer.size() * sizeof(DWORD));
        // Each pass issues a fresh read on the manual-reset ioDone_. The subtree flag is TRUE, so
        // names may carry relative subfolder paths.
        for (bool first = true;; first = false) {
            OVERLAPPED overlapped{};
            overlapped.hEvent = ioDone_.get();
            ::ResetEvent(ioDone_.get());
            const BOOL issued = ::ReadDirectoryChangesW(folder_.get(), buffer.data(), size, TRUE,
                                                        FILE_NOTIFY_CHANGE_FILE_NAME, nullptr, &overlapped, nullptr);
            // Only the first pass signals armed_, whether the read was issued or not, so the
            // constructor never waits forever.
            if (first) {
                if (!issued) armError_ = ::GetLastError();
                ::SetEvent(armed_.get());
            }
            if (!issued) return;
            HANDLE events[] = {stop_.get(), ioDone_.get()};
            DWORD bytes = 0;
            // Any result other than ioDone_ (stop, or a failed wait) cancels the read. It then
            // waits for its completion, since the system could otherwise still write into the
            // stack's overlapped and buffer after return.
            if (::WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) {
                ::CancelIo(folder_.get());
                ::GetOverlappedResult(folder_.get(), &overlapped, &bytes, TRUE);
                return;
            }
            // The folder went away, or the share: nothing more to see.
            if (!::GetOverlappedResult(folder_.get(), &overlapped, &bytes, FALSE)) return;
            // Zero bytes: more changed than the buffer held, and the names are lost.
            if (bytes > 0) Report(reinterpret_cast<const BYTE*>(buffer.data()));
        }
    }

    // The records form a chain linked by NextEntryOffset. Only additions are reported, so renames
    // and removals are ignored.
    void Report(const BYTE* records) {
        for (;;) {
            // FileNameLength is in bytes and the name is not null-terminated, hence the explicit
            // length in wchar_t units.
            const auto* record = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(records);
            if (record->Action == FILE_ACTION_ADDED)
                owner_.Queue(id_,
                             Narrow(std::wstring_view(record->FileName, record->FileNameLength / sizeof(wchar_t))));
            if (!record->NextEntryOffset) return;
            records += record->NextEntryOffset;
        }
    }

    Win32FolderMonitors& owner_;
    const uint64_t id_;
    UniqueHandle folder_;
    UniqueHandle stop_, ioDone_, armed_;
    DWORD armError_ = ERROR_SUCCESS;
    std::thread worker_;
};

// True only for an existing path that is a directory; a file of that name gives false.
bool Win32FolderMonitors::FolderExists(const std::string& folder) {
    const DWORD attributes = ::GetFileAttributesW(Wide(folder).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::unique_ptr<FolderMonitor> Win32FolderMonitors::Watch(const std::string& folder,
                                                          std::function<void(const std::string& name)> onAppeared) {
    // The window is created on the thread of the first Watch, and all reports are later delivered
    // on that thread.
    if (!Handle()) {
        RegisterClass(kWindowClass, 0);
        Create(kWindowClass, L"", 0, 0, 0, 0, 0, 0, HWND_MESSAGE);
        if (!Handle()) throw core::AppError(SystemErrorText(::GetLastError()));
    }
    // Backup semantics allow a directory handle to be opened, and the overlapped flag lets the
    // worker wait on stop_. The sharing flags keep others free to rename or delete inside the
    // folder.
    UniqueHandle handle = rotapix::win32::MakeUniqueHandle(
        ::CreateFileW(Wide(folder).c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr));
    if (!handle) throw core::AppError(SystemErrorText(::GetLastError()));
    const uint64_t id = nextId_++;
    // The receiver is registered before the Monitor exists because the worker may Queue as soon as
    // the first read is issued. A failed construction removes it again.
    receivers_[id] = std::move(onAppeared);
    try {
        return std::make_unique<Monitor>(*this, id, std::move(handle));
    } catch (...) {
        receivers_.erase(id);
        throw;
    }
}

void Win32FolderMonitors::Queue(uint64_t monitor, std::string name) {
    const std::lock_guard<std::mutex> lock(mutex_);
    reports_.push_back({monitor, std::move(name)});
    // One posted message covers every report queued until HandleMessage clears posted_. If posting
    // fails, posted_ stays false and the next report tries again.
    if (!posted_) posted_ = ::PostMessageW(Handle(), kReports, 0, 0);
}

LRESULT Win32FolderMonitors::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kReports) return Default(message, wParam, lParam);
    std::vector<Report> reports;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Reports are swapped out under the lock and delivered outside it. A callback that
        // releases a monitor joins its worker, and that worker may be waiting for this mutex
        // inside Queue.
        reports.swap(reports_);
        posted_ = false;
    }
    for (Report& report : reports) {
        // Looked up each time: a receiver may release monitors.
        const auto receiver = receivers_.find(report.monitor);
        if (receiver == receivers_.end()) continue;
        // A copy, so a receiver that releases its own monitor does not destroy the function it is
        // running in.
        const auto deliver = receiver->second;
        deliver(report.name);
    }
    return 0;
}

}  // namespace rotapix::platform::win32
