/*
 * Checks the networking helpers that work on plain values. These cover how a finished HTTP
 * transfer is classified, the download percentage, form URL encoding and the contact form body,
 * the machine of a whole executable image, and the text of the installation script. Most tests are
 * tables of named cases run under SCOPED_TRACE, so a failure names its case. Executable images
 * come from test_pe::Image, with single bytes changed to break one header field at a time.
 */
#include <gtest/gtest.h>

#include "core/net/executable_check.h"
#include "core/net/form_encoding.h"
#include "core/net/http_transfer.h"
#include "core/net/install_script.h"
#include "pe_images.h"
#include "ui/control.h"

namespace rotapix::core {
namespace {

// Builds a transfer that got an answer. The announced length may be absent, and readToEnd false
// marks a body whose read failed.
HttpTransfer Answer(int status, std::string body, std::optional<uint64_t> announced, bool readToEnd = true) {
    HttpTransfer transfer;
    transfer.answered = true;
    transfer.status = status;
    transfer.body = std::move(body);
    transfer.announcedLength = announced;
    transfer.readToEnd = readToEnd;
    return transfer;
}

TEST(HttpTransferTest, OnlyAWholeBodyWithASuccessStatusIsDone) {
    struct Case {
        const char* name;
        HttpTransfer transfer;
        HttpOutcome outcome;
    };
    // The status decides first: 200 and 206 count as success, while 204, 404 and 500 are HTTP
    // errors even when the body is also short. Among successes, a body shorter or longer than the
    // announced length, or one not read to its end, is broken. A default transfer with no answer
    // is HostUnreachable.
    const Case cases[] = {
        {"no status", HttpTransfer{}, HttpOutcome::HostUnreachable},
        {"200 as announced", Answer(200, "abc", 3), HttpOutcome::Done},
        {"206 as announced", Answer(206, "abc", 3), HttpOutcome::Done},
        {"200 without a length", Answer(200, "abc", std::nullopt), HttpOutcome::Done},
        {"200 empty", Answer(200, "", 0), HttpOutcome::Done},
        {"200 cut short", Answer(200, "ab", 3), HttpOutcome::Broken},
        {"200 longer than announced", Answer(200, "abcd", 3), HttpOutcome::Broken},
        {"200 read failed", Answer(200, "abc", std::nullopt, false), HttpOutcome::Broken},
        {"204", Answer(204, "", std::nullopt), HttpOutcome::HttpError},
        {"404", Answer(404, "gone", 4), HttpOutcome::HttpError},
        {"500 cut short", Answer(500, "x", 10, false), HttpOutcome::HttpError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OutcomeOf(c.transfer), c.outcome);
    }
}

TEST(HttpTransferTest, ProgressIsTheNearestWholePercentOfAKnownTotal) {
    // An unknown or zero total gives 0 rather than dividing.
    EXPECT_EQ(ProgressPercent(500, std::nullopt), 0);
    EXPECT_EQ(ProgressPercent(500, 0), 0);
    EXPECT_EQ(ProgressPercent(0, 1000), 0);
    // Rounds to nearest: 1/3 is 33.3, giving 33, and 2/3 is 66.7, giving 67.
    EXPECT_EQ(ProgressPercent(1, 3), 33);
    EXPECT_EQ(ProgressPercent(2, 3), 67);
    EXPECT_EQ(ProgressPercent(1, 200), 1);  // a half rounds up
    EXPECT_EQ(ProgressPercent(3, 1000), 0);
    EXPECT_EQ(ProgressPercent(1000, 1000), 100);
    // More bytes than the total is capped at 100.
    EXPECT_EQ(ProgressPercent(1500, 1000), 100);
    // Totals near 2^42 still give 75, so scaling by 100 does not overflow here.
    EXPECT_EQ(ProgressPercent(uint64_t{3} << 40, uint64_t{4} << 40), 75);
}

TEST(FormEncodingTest, EverythingButLettersDigitsAndFourMarksIsEscaped) {
    // Letters, digits and * - . _ pass through. Everything else, including ~, becomes % with two
    // uppercase hex digits, except space, which becomes +.
    EXPECT_EQ(FormUrlEncode("AZaz09*-._"), "AZaz09*-._");
    EXPECT_EQ(FormUrlEncode("a b"), "a+b");
    EXPECT_EQ(FormUrlEncode("x&y=z+1%~/?#"), "x%26y%3Dz%2B1%25%7E%2F%3F%23");
    EXPECT_EQ(FormUrlEncode("\r\n\t"), "%0D%0A%09");
    EXPECT_EQ(FormUrlEncode(std::string("\xE9\xF5\x00\xFF", 4)), "%E9%F5%00%FF");  // code page bytes as they are
    EXPECT_EQ(FormUrlEncode(""), "");
}

TEST(FormEncodingTest, ContactBodyKeepsEveryFieldApart) {
    ContactMessage message;
    message.version = "2026.12.12.1";
    message.sentAt = "2026. 12. 12.13:45:30";
    message.address = "a&b=c d@x.hu";
    message.lines = {"Hello & good=day", "bye"};
    // The name field keeps its spaces as written, while the address and message are encoded. Each
    // message line is followed by CR LF before encoding, so the body ends in %0D%0A.
    EXPECT_EQ(ContactFormBody(message),
              "op=send&name=Rotapix - 2026.12.12.1 - 2026. 12. 12.13:45:30"
              "&email=a%26b%3Dc+d%40x.hu"
              "&message=Hello+%26+good%3Dday%0D%0Abye%0D%0A"
              "&submit=Send+Message");

    // Empty address and lines still give their fields, with empty values.
    message.address.clear();
    message.lines.clear();
    EXPECT_EQ(ContactFormBody(message),
              "op=send&name=Rotapix - 2026.12.12.1 - 2026. 12. 12.13:45:30&email=&message=&submit=Send+Message");
}

TEST(ExecutableCheckTest, TellsTheMachineOfAWholeExecutable) {
    EXPECT_EQ(ExecutableMachine(test_pe::Image(kMachineI386)), kMachineI386);
    EXPECT_EQ(ExecutableMachine(test_pe::Image(kMachineAmd64)), kMachineAmd64);
    EXPECT_EQ(ExecutableMachine(test_pe::Image(0x01C4)), 0x01C4);  // ARM: a machine, if not ours
}

TEST(ExecutableCheckTest, RefusesWhatIsNoWholeExecutable) {
    const std::string whole = test_pe::Image(kMachineI386);
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string noPe = whole;
    // The PE offset written at 0x3C is 0x80, so this breaks the signature there.
    noPe[0x80] = 'X';
    std::string peBeyondEnd = whole;
    // Writing 0xF0 at 0x3C and 0x7F at 0x3F makes the little-endian offset 0x7F0000F0, far past
    // the end of the image.
    peBeyondEnd[0x3C] = '\xF0';
    peBeyondEnd[0x3F] = '\x7F';
    std::string noSections = whole;
    // Byte 0x86 is the low byte of the section count at peOffset + 6, so the count becomes zero.
    noSections[0x86] = 0;
    const Case cases[] = {
        {"empty", ""},
        {"text", "<html><body>Not found</body></html>"},
        {"no PE signature", noPe},
        {"PE header beyond the end", peBeyondEnd},
        {"no sections", noSections},
        {"DLL", test_pe::Image(kMachineI386, 0x2102)},
        {"object file, not executable", test_pe::Image(kMachineI386, 0x0100)},
        {"32-bit machine with a 64-bit header", test_pe::Image(kMachineI386, 0x0102, 0x20B)},
        {"64-bit machine with a 32-bit header", test_pe::Image(kMachineAmd64, 0x0022, 0x10B)},
        {"unknown header kind", test_pe::Image(0x01C4, 0x0102, 0x107)},
        {"last byte missing", whole.substr(0, whole.size() - 1)},
    };
    // None of these yields a machine, not even the first two, which are not images at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExecutableMachine(c.bytes), std::nullopt);
    }
    // Every shorter piece is refused, and none is read past its end.
    for (size_t size = 0; size < whole.size(); size += 7) {
        SCOPED_TRACE(size);
        const std::string piece = whole.substr(0, size);
        EXPECT_EQ(ExecutableMachine(std::string_view(piece.data(), piece.size())), std::nullopt);
    }
}

TEST(InstallScriptTest, QuotesEveryPathAndBoundsItsWait) {
    const std::string script = InstallScript();
    ASSERT_GE(script.size(), 2u);
    EXPECT_EQ(script.substr(script.size() - 2), "\r\n");
    // The final CR LF is removed before splitting, so the last element is the final command and
    // not an empty line.
    const std::vector<std::string> lines = ui::SplitLines(script.substr(0, script.size() - 2));
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find('\n'), std::string::npos);  // every line ended by CR LF
        // Every path ("%~" or the variable) is inside quotes.
        bool quoted = false;
        // Toggles on each quote. Every %~ or %ROTAPIX_PROGRAM% must appear while a quote is open,
        // and the line must close every quote it opens.
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"') quoted = !quoted;
            if (line.compare(i, 2, "%~") == 0 || line.compare(i, 17, "%ROTAPIX_PROGRAM%") == 0) {
                EXPECT_TRUE(quoted);
            }
        }
        EXPECT_FALSE(quoted);
    }
    // In this order: the move, its bounded retry, the start of the program
    // (new or old) and the script's own deletion.
    size_t from = 0;
    for (const char* step :
         {"move /y \"%~dp0Rotapix.new\" \"%ROTAPIX_PROGRAM%\"", "if %tries% geq 60 goto Label2",
          "ping -n 2 127.0.0.1 >nul", "goto Label1", ":Label2", "start \"\" \"%ROTAPIX_PROGRAM%\"", "del \"%~f0\""}) {
        // Each search starts where the previous step was found, so the steps must appear in this
        // order.
        from = script.find(step, from);
        ASSERT_NE(from, std::string::npos) << step;
    }
    EXPECT_EQ(lines.back(), "del \"%~f0\"");
}

}  // namespace
}  // namespace rotapix::core
