#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace rotapix::platform::fake {

// Files in memory; a path in `readOnly` refuses every write.
class FakeFileSystem : public FileSystem {
public:
    std::optional<std::string> ReadWholeFile(const std::string& path) override;
    bool WriteWholeFile(const std::string& path, const std::string& bytes) override;
    std::optional<std::string> ReadFileChunk(const std::string& path, uint64_t offset, size_t length) override;
    bool FileExists(const std::string& path) override;
    bool RenameFile(const std::string& from, const std::string& to) override;
    bool RemoveFile(const std::string& path) override;

    std::map<std::string, std::string> files;
    std::set<std::string> readOnly;
};

// Hungarian-style formats unless a test sets others; the ANSI code page is
// taken as UTF-8 so texts pass unchanged.
class FakeLocale : public Locale {
public:
    core::DateTimeFormats Formats() override { return formats; }
    unsigned short SystemLanguage() override { return systemLanguage; }
    std::string AnsiToUtf8(const std::string& ansi) override { return ansi; }
    std::string Utf8ToAnsi(const std::string& utf8) override { return utf8; }

    core::DateTimeFormats formats{"yyyy. MM. dd.", "H:mm:ss", "de.", "du.", {}};
    unsigned short systemLanguage = 1033;
};

class FakeClock : public Clock {
public:
    core::LocalDateTime Now() override { return now; }
    uint32_t TickCount() override { return tick; }

    core::LocalDateTime now{2026, 12, 12, 13, 45, 30, 0};
    uint32_t tick = 0;
};

// Records every message box and answers with `answer`.
class FakeDialogs : public Dialogs {
public:
    struct Shown {
        std::string text, caption;
        MessageIcon icon;
        MessageButtons buttons;
    };
    MessageResult ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon,
                              MessageButtons buttons) override;

    std::vector<Shown> shown;
    MessageResult answer = MessageResult::Ok;
};

class FakeProgramInfo : public ProgramInfo {
public:
    std::string ExecutablePath() override { return folder + "Rotapix.exe"; }
    std::string ExecutableFolder() override { return folder; }
    std::string FileVersion() override { return version; }
    std::vector<std::string> Arguments() override { return arguments; }

    std::string folder = "C:\\Rotapix\\";
    std::string version = "2026.12.12.1";
    std::vector<std::string> arguments;
};

class FakeApplication : public Application {
public:
    void SetTitle(const std::string& text) override { title = text; }
    void ShowTaskbarButton(bool show) override { taskbarButton = show; }
    void BringToForeground() override { ++foregroundRequests; }
    void Terminate() override { terminated = true; }

    std::string title;
    bool taskbarButton = false;
    int foregroundRequests = 0;
    bool terminated = false;
};

// Every fake together, viewable as the Platform a window takes.
struct FakePlatform {
    FakeApplication application;
    FakeFileSystem files;
    FakeLocale locale;
    FakeClock clock;
    FakeDialogs dialogs;
    FakeProgramInfo program;
    Platform platform{application, files, locale, clock, dialogs, program};
};

}  // namespace rotapix::platform::fake
