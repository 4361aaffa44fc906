/*
 * Keeps the scenarios added by Registration objects and runs one at a time. RunScenario clears
 * that scenario's old screenshots, calls the body with a fresh ScenarioRun, turns an exception
 * into a failure and prints one PASS or FAIL line.
 */
#include "scenario.h"

#include <cstdio>
#include <exception>

#include "control_actions.h"
#include "screenshot.h"

namespace rotapix::e2e {
namespace {

std::vector<RegisteredScenario>& Registry() {
    // A function-local static is built on first use, so registrations from other files' static
    // initialisers find it ready.
    static std::vector<RegisteredScenario> scenarios;
    return scenarios;
}

std::string BaseName(const char* path) {
    std::string p = path;
    size_t slash = p.find_last_of("/\\");
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

}  // namespace

Registration::Registration(const char* name, ScenarioBody body) {
    Registry().push_back({name, body});
}

const std::vector<RegisteredScenario>& Scenarios() {
    return Registry();
}

void ScenarioRun::Fail(const char* file, int line, const std::string& message) {
    Fail(BaseName(file) + ":" + std::to_string(line) + ": " + message);
}

void ScenarioRun::Fail(const std::string& message) {
    // Only before the first failure is recorded, so the one screenshot shows the first fault.
    if (failures_.empty()) Screenshot("failed");
    failures_.push_back(message);
}

void ScenarioRun::Screenshot(const std::string& label, HWND window) {
    if (options_.screenshots.empty()) return;
    std::wstring path = options_.screenshots + L"\\" + Widen(name_ + "-" + label + ".bmp");
    std::string error = SaveScreenshot(path, window);
    // Appended directly rather than through Fail, so a failing screenshot cannot set off another.
    if (!error.empty()) failures_.push_back("screenshot " + Narrow(path) + ": " + error);
}

bool RunScenario(const RegisteredScenario& scenario, const Options& options) {
    if (!options.screenshots.empty()) DeleteScreenshots(options.screenshots, Widen(scenario.name + "-"));
    ScenarioRun run(scenario.name, options);
    try {
        // ScenarioAborted carries no message: REQUIRE records the failure before throwing it.
        scenario.body(run);
    } catch (const ScenarioAborted&) {
    } catch (const std::exception& e) {
        run.Fail(std::string("exception: ") + e.what());
    }
    // The body's programs are gone by now, so every input still being
    // delivered to them has returned.
    JoinPendingInput();

    std::string line = (run.Failures().empty() ? "PASS " : "FAIL ") + scenario.name;
    for (size_t i = 0; i < run.Failures().size(); ++i) line += (i == 0 ? ": " : "; ") + run.Failures()[i];
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    return run.Failures().empty();
}

}  // namespace rotapix::e2e
