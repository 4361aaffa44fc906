#pragma once

#include <windows.h>

#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "text.h"

namespace rotapix::e2e {

// What the driver's command line gives every scenario.
struct Options {
    std::wstring exe;          // the program under test, copied for each scenario
    std::wstring screenshots;  // folder for screenshots; empty: none are taken
    std::wstring keysScript;   // a Unix script that types keys into the display
};

// One scenario while it runs: its name, the options and the failures so far.
class ScenarioRun {
public:
    ScenarioRun(std::string name, const Options& options) : name_(std::move(name)), options_(options) {}

    const std::string& Name() const { return name_; }
    const Options& GetOptions() const { return options_; }
    const std::vector<std::string>& Failures() const { return failures_; }

    // Records "file:line: message". The first failure also takes a screenshot
    // "<scenario>-failed", which shows the screen as it was at that moment.
    void Fail(const char* file, int line, const std::string& message);
    // Records a failure that has no place in the scenario's source.
    void Fail(const std::string& message);

    // Saves a screenshot "<scenario>-<label>.bmp" when a screenshot folder is
    // set: the whole screen, or only the given window.
    void Screenshot(const std::string& label, HWND window = nullptr);

private:
    std::string name_;
    const Options& options_;
    std::vector<std::string> failures_;
};

using ScenarioBody = void (*)(ScenarioRun&);

// Thrown by REQUIRE to end the scenario after a failure it cannot go on from.
struct ScenarioAborted {};

// Adds a scenario at static initialisation; scenarios run in the order added.
struct Registration {
    Registration(const char* name, ScenarioBody body);
};

struct RegisteredScenario {
    std::string name;
    ScenarioBody body;
};
const std::vector<RegisteredScenario>& Scenarios();

// Runs one scenario and prints "PASS name" or "FAIL name: reasons". An
// exception from the body counts as a failure and ends it.
bool RunScenario(const RegisteredScenario& scenario, const Options& options);

// A value as CHECK_EQ shows it in a failure: texts quoted and escaped.
template <typename T>
std::string Describe(const T& value);

inline std::string Describe(std::nullopt_t) {
    return "nothing";
}

template <typename T>
std::string Describe(const std::optional<T>& value) {
    return value ? Describe(*value) : "nothing";
}

template <typename T>
std::string Describe(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string>) {
        return Quote(std::string(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

}  // namespace rotapix::e2e

#define E2E_SCENARIO(name)                                                                  \
    static void name##_scenario(::rotapix::e2e::ScenarioRun& run);                          \
    static const ::rotapix::e2e::Registration name##_registration{#name, &name##_scenario}; \
    static void name##_scenario([[maybe_unused]] ::rotapix::e2e::ScenarioRun& run)

#define E2E_FAIL(message) run.Fail(__FILE__, __LINE__, (message))

#define CHECK(cond) ((cond) ? true : (run.Fail(__FILE__, __LINE__, "CHECK(" #cond ") failed"), false))

#define CHECK_MSG(cond, message) ((cond) ? true : (run.Fail(__FILE__, __LINE__, (message)), false))

#define CHECK_EQ(actual, expected)                                                                              \
    [&]() -> bool {                                                                                             \
        const auto& a_ = (actual);                                                                              \
        const auto& e_ = (expected);                                                                            \
        if (a_ == e_) return true;                                                                              \
        run.Fail(__FILE__, __LINE__,                                                                            \
                 #actual " is " + ::rotapix::e2e::Describe(a_) + ", expected " + ::rotapix::e2e::Describe(e_)); \
        return false;                                                                                           \
    }()

#define REQUIRE(cond)                                              \
    do {                                                           \
        if (!CHECK(cond)) throw ::rotapix::e2e::ScenarioAborted{}; \
    } while (false)

#define REQUIRE_MSG(cond, message)                                              \
    do {                                                                        \
        if (!CHECK_MSG(cond, message)) throw ::rotapix::e2e::ScenarioAborted{}; \
    } while (false)
