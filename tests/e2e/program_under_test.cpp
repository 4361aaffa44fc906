#include "program_under_test.h"

#include "window_lookup.h"

namespace rotapix::e2e {
namespace {

constexpr wchar_t kBaseFolder[] = L"C:\\rotapix-e2e\\";
constexpr unsigned kPoliteCloseMs = 3000;
constexpr unsigned kTerminateMs = 5000;

// Deletes a folder and everything in it; read-only entries too, which
// DeleteFileW and RemoveDirectoryW refuse.
void DeleteTree(const std::wstring& folder) {
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        // A folder that is not there yet, as on a scenario's first run, counts as already deleted.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return;
        ThrowLastError("cannot list " + Narrow(folder));
    }
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring path = folder + L"\\" + name;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            DeleteTree(path);
        } else {
            // Clears the read-only attribute first, because DeleteFileW fails on a read-only file.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (!DeleteFileW(path.c_str())) {
                FindClose(find);
                ThrowLastError("cannot delete " + Narrow(path));
            }
        }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!RemoveDirectoryW(folder.c_str())) ThrowLastError("cannot delete " + Narrow(folder));
}

std::wstring FolderOf(const std::wstring& path) {
    size_t slash = path.find_last_of(L"\\/");
    // Keeps the trailing separator, so callers append a file name directly; a bare name gives an
    // empty folder.
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

std::wstring FileNameOf(const std::wstring& path) {
    size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

void Copy(const std::wstring& from, const std::wstring& to) {
    if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) ThrowLastError("cannot copy " + Narrow(from));
}

// Quotes an argument the way the C runtime's command-line parser reads it.
std::wstring QuoteArgument(const std::wstring& arg) {
    // A non-empty argument without space, tab or quote passes unchanged; an empty one becomes "".
    if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes only matter before a quote. Before one, they are doubled and one more is
        // added to escape it, so a\"b becomes "a\\\"b". Elsewhere they are kept as they are.
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

}  // namespace

bool Process::Running() const {
    return WaitForSingleObject(handle_.get(), 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> Process::WaitForExit(unsigned timeout_ms) const {
    if (WaitForSingleObject(handle_.get(), timeout_ms) != WAIT_OBJECT_0) return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(handle_.get(), &code);
    return code;
}

void Process::Close() {
    if (!Running()) return;
    // Posts rather than sends, so a busy program cannot block the caller; every main window of the
    // process gets WM_CLOSE.
    for (HWND main : TopLevelWindows(id_, kMainWindowClass)) PostMessageW(main, WM_CLOSE, 0, 0);
    if (WaitForExit(kPoliteCloseMs)) return;
    // If it is still running after 3 seconds, it is forced to end with exit code 1, then gets up
    // to 5 more seconds to go away.
    TerminateProcess(handle_.get(), 1);
    WaitForExit(kTerminateMs);
}

ProgramUnderTest::ProgramUnderTest(const std::wstring& exe, const std::string& scenario)
    : folder_(kBaseFolder + Widen(scenario) + L"\\"), exe_(folder_ + FileNameOf(exe)) {
    CreateDirectoryW(kBaseFolder, nullptr);
    // Drops the trailing backslash, because DeleteTree appends its own separator when it builds
    // paths.
    DeleteTree(folder_.substr(0, folder_.size() - 1));
    if (!CreateDirectoryW(folder_.c_str(), nullptr)) ThrowLastError("cannot create " + Narrow(folder_));
    Copy(exe, exe_);

    const std::wstring source = FolderOf(exe);
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((source + L"*.dll").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        Copy(source + entry.cFileName, folder_ + entry.cFileName);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
}

// Empties processes_ from the back, so the latest Process is closed first; read_only_locks_,
// declared earlier, is destroyed after all of them.
ProgramUnderTest::~ProgramUnderTest() {
    while (!processes_.empty()) processes_.pop_back();
}

void ProgramUnderTest::WriteFile(const std::string& file_name, const std::string& bytes) const {
    const std::wstring path = Path(file_name);
    UniqueHandle file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
        file.release();
        ThrowLastError("cannot create " + Narrow(path));
    }
    DWORD written = 0;
    if (!::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size())
        ThrowLastError("cannot write " + Narrow(path));
}

void ProgramUnderTest::MakeReadOnly(const std::string& file_name) {
    const std::wstring path = Path(file_name);
    if (!SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY))
        ThrowLastError("cannot make " + Narrow(path) + " read-only");
    // Shares only reading, so any later open for writing or deleting, including a rename over the
    // file, fails while this handle is kept.
    HANDLE lock = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (lock == INVALID_HANDLE_VALUE) ThrowLastError("cannot open " + Narrow(path));
    read_only_locks_.emplace_back(lock);
}

Process& ProgramUnderTest::Start(const std::vector<std::string>& args) {
    std::wstring command_line = QuoteArgument(exe_);
    for (const std::string& arg : args) command_line += L" " + QuoteArgument(Widen(arg));

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(exe_.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder_.c_str(),
                        &startup, &info))
        ThrowLastError("cannot start " + Narrow(exe_));
    CloseHandle(info.hThread);
    // Held through unique_ptr, so the returned reference stays valid as the vector grows.
    processes_.push_back(std::make_unique<Process>(UniqueHandle(info.hProcess), info.dwProcessId));
    return *processes_.back();
}

}  // namespace rotapix::e2e
