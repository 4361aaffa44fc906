// End-to-end driver: runs scenarios against a copy of Rotapix.exe.
//   rotapix-e2e.exe --exe Z:\path\Rotapix.exe [--screenshots Z:\dir] [--keys-script Z:\path.sh] [scenario...]
// Prints "PASS name" or "FAIL name: reasons" per scenario and a summary line;
// exits with 0 only if every scenario passed (2 for a bad command line).
//   rotapix-e2e.exe --idle
// only waits a while: a copy started so stands for a program of the user's.
//   rotapix-e2e.exe --parent PATH ARGUMENT
// starts PATH with ARGUMENT and ends with its exit code (99 if it does not
// end within 30 s): a parent with the console, or none, that a scenario
// started it with.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "scenario.h"
#include "text.h"

namespace {

using rotapix::e2e::Narrow;
using rotapix::e2e::Options;
using rotapix::e2e::RegisteredScenario;
using rotapix::e2e::Scenarios;

int Usage(const std::string& problem) {
    std::fprintf(stderr, "rotapix-e2e: %s\n", problem.c_str());
    std::fprintf(stderr, "usage: rotapix-e2e.exe --exe PATH\\Rotapix.exe [--screenshots DIR] [scenario...]\n");
    std::fprintf(stderr, "scenarios:");
    for (const RegisteredScenario& s : Scenarios()) std::fprintf(stderr, " %s", s.name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}

// Scenarios for two monitors or a 4K one need a display of their own
// (scripts/e2e-monitors.sh), and benchmarks (scripts/bench-change.sh) take
// minutes: they run only when named.
bool RunsOnlyWhenNamed(const std::string& name) {
    return name.rfind("two_monitors", 0) == 0 || name.rfind("mixed_monitors", 0) == 0 ||
           name.rfind("monitor_4k", 0) == 0 || name.rfind("bench_", 0) == 0;
}

const RegisteredScenario* FindScenario(const std::string& name) {
    for (const RegisteredScenario& s : Scenarios())
        if (s.name == name) return &s;
    return nullptr;
}

int RunAsParent(const std::wstring& path, const std::wstring& argument) {
    std::wstring command = L"\"" + path + L"\" " + argument;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return 98;
    CloseHandle(info.hThread);
    DWORD code = 99;
    if (WaitForSingleObject(info.hProcess, 30000) == WAIT_OBJECT_0)
        GetExitCodeProcess(info.hProcess, &code);
    else
        TerminateProcess(info.hProcess, 99);
    CloseHandle(info.hProcess);
    return static_cast<int>(code);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Ended by the scenario that started it; never left behind for long.
    if (argc == 2 && std::wstring(argv[1]) == L"--idle") {
        Sleep(120000);
        return 0;
    }
    if (argc == 4 && std::wstring(argv[1]) == L"--parent") return RunAsParent(argv[2], argv[3]);
    Options options;
    std::vector<const RegisteredScenario*> selected;
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        if ((arg == L"--exe" || arg == L"--screenshots" || arg == L"--keys-script") && i + 1 < argc) {
            (arg == L"--exe"           ? options.exe
             : arg == L"--screenshots" ? options.screenshots
                                       : options.keysScript) = argv[++i];
        } else if (const RegisteredScenario* s = FindScenario(Narrow(arg))) {
            selected.push_back(s);
        } else {
            return Usage("unknown argument " + Narrow(arg));
        }
    }
    if (options.exe.empty()) return Usage("--exe is required");
    if (GetFileAttributesW(options.exe.c_str()) == INVALID_FILE_ATTRIBUTES)
        return Usage("no program at " + Narrow(options.exe));
    if (!options.screenshots.empty()) CreateDirectoryW(options.screenshots.c_str(), nullptr);
    if (selected.empty())
        for (const RegisteredScenario& s : Scenarios())
            if (!RunsOnlyWhenNamed(s.name)) selected.push_back(&s);

    int passed = 0;
    int failed = 0;
    for (const RegisteredScenario* s : selected) (RunScenario(*s, options) ? passed : failed)++;
    std::printf("e2e: %d passed, %d failed\n", passed, failed);
    std::fflush(stdout);
    return failed == 0 ? 0 : 1;
}
