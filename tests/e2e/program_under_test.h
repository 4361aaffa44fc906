#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "text.h"
#include "win32.h"

namespace rotapix::e2e {

// A started copy of the program. Ends it when destroyed.
class Process {
public:
    Process(UniqueHandle handle, DWORD id) : handle_(std::move(handle)), id_(id) {}
    ~Process() { Close(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    DWORD Id() const { return id_; }
    bool Running() const;
    // The exit code, or nothing if the process still runs after `timeout_ms`.
    std::optional<DWORD> WaitForExit(unsigned timeout_ms) const;
    // Asks the main window to close, as a user would, so the program ends its
    // own way; terminates the process if it is still there after a while.
    void Close();

private:
    UniqueHandle handle_;
    DWORD id_;
};

// The program in a fresh folder of its own, C:\rotapix-e2e\<scenario>\,
// emptied first (and left behind afterwards for a look at what went wrong).
class ProgramUnderTest {
public:
    // Copies `exe` and the DLLs beside it into the folder.
    ProgramUnderTest(const std::wstring& exe, const std::string& scenario);
    // Closes every started process, the latest first.
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    const std::wstring& Folder() const { return folder_; }  // with trailing backslash
    std::wstring Path(const std::string& file_name) const { return folder_ + Widen(file_name); }

    // Writes the bytes as they are (use "\r\n" line ends for Windows text files).
    void WriteFile(const std::string& file_name, const std::string& bytes) const;
    // Sets the read-only attribute and, for the rest of the scenario, holds the
    // file open for reading only, sharing nothing but reading. Wine enforces
    // the attribute only through Unix permissions: root writes anyway, and any
    // user may rename another file over it (the safe-save pattern), where
    // Windows refuses both. The handle makes every write fail on both systems.
    void MakeReadOnly(const std::string& file_name);

    // Starts the copied executable in its folder with the arguments.
    Process& Start(const std::vector<std::string>& args = {});

private:
    std::wstring folder_;
    std::wstring exe_;
    std::vector<UniqueHandle> read_only_locks_;  // outlive the processes
    std::vector<std::unique_ptr<Process>> processes_;
};

}  // namespace rotapix::e2e
