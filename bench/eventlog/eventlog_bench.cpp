// Prints what one event-log line costs while the log grows to 100 000 lines
// (a week of changes and clicks with logging on): the time of a line, and
// the characters handed to the native text box for it. The box is told of
// the one new line only; taking the whole text again would hand it the
// whole log every time.

#include <chrono>
#include <cstdio>
#include <string>

#include "base/event_log.h"
#include "platform/fake/fake_platform.h"
#include "ui/choice_controls.h"
#include "ui/text_controls.h"

namespace {

using namespace rotapix;
using Clock = std::chrono::steady_clock;

// Counts the characters a native box would receive.
class CountingPeer : public ui::ControlPeer {
public:
    void Changed(ui::Control& control, ui::Aspect aspect) override {
        auto& memo = static_cast<ui::Memo&>(control);
        if (aspect == ui::Aspect::LineInserted) handed += memo.Lines()[memo.LastInserted()].size() + 2;
        if (aspect == ui::Aspect::Lines) handed += memo.Text().size();
    }
    unsigned long long handed = 0;
};

}  // namespace

int main() {
    platform::fake::FakePlatform fake;
    base::Settings settings(fake.files, fake.locale, "C:\\Rotapix\\Rotapix.ini");
    ui::CheckBox option("ocb17", ui::ControlKind::CheckBox);
    option.SetChecked(true);
    ui::Memo memo("logmemo1", ui::ControlKind::Memo);
    CountingPeer peer;
    memo.AttachPeer(&peer);
    base::EventLog log({option, memo}, settings, fake.clock, fake.locale);

    std::printf("%-22s %12s %18s %18s\n", "lines in the log", "us per line", "chars to the box", "log size (chars)");
    size_t written = 0;
    for (size_t upTo : {1000u, 10000u, 50000u, 100000u}) {
        const size_t from = written;
        const unsigned long long handedBefore = peer.handed;
        const auto start = Clock::now();
        for (; written < upTo; ++written) {
            fake.clock.now.second = static_cast<int>(written % 60);
            log.Log("Következő képre váltott: Timer1 - C:\\Képek\\nyaralás\\" + std::to_string(written) + ".jpg");
        }
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        const double lines = static_cast<double>(upTo - from);
        // The last column is what taking the whole text again would hand
        // the box for every single line at this size.
        std::printf("%8zu to %-10zu %12.2f %18.1f %18zu\n", from, upTo, us / lines,
                    static_cast<double>(peer.handed - handedBefore) / lines, memo.Text().size());
    }
    std::printf("log text: %zu lines, %zu characters\n", memo.Lines().size(), memo.Text().size());
    return 0;
}
