#include <gtest/gtest.h>

#include "core/listfile/program_list_file.h"
#include "core/text.h"

namespace rotapix::core::listfile {
namespace {

TEST(ProgramListFile, WritesCrLfAfterEachNameAndReadsLinesAsAnEditorLeavesThem) {
    EXPECT_EQ(WriteProgramList({"GAME.EXE", "TOOL.EXE"}), "GAME.EXE\r\nTOOL.EXE\r\n");
    EXPECT_EQ(WriteProgramList({}), "");
    const struct Case {
        std::string_view bytes;
        std::vector<std::string> names;
    } cases[] = {
        {"", {}},
        {"GAME.EXE\r\nTOOL.EXE\r\n", {"GAME.EXE", "TOOL.EXE"}},
        {"A.EXE\nB.EXE\rC.EXE", {"A.EXE", "B.EXE", "C.EXE"}},  // the last line without its end
        {"\r\n\r\nA.EXE\r\r\n\n", {"A.EXE"}},
        {"A B.EXE \r\n", {"A B.EXE "}},  // blanks belong to the name
        {std::string_view("A\0.EXE\r\n", 8), {std::string("A\0.EXE", 6)}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadProgramList(c.bytes), c.names) << c.bytes;
}

// Program names typed in the upper-case field must equal the running
// programs' names upper-cased here.
TEST(ProgramListFile, UpperCaseCoversTheLettersOfTheCodePagesWeMeet) {
    const struct Case {
        const char* text;
        const char* upper;
    } cases[] = {
        {"game.exe", "GAME.EXE"},
        {"j\xc3\xa1t\xc3\xa9k \xc5\x91r \xc5\xb1r.exe", "J\xc3\x81T\xc3\x89K \xc5\x90R \xc5\xb0R.EXE"},  // játék őr űr
        {"\xc5\xbe\xc4\x8d\xc5\x82\xc3\xbf", "\xc5\xbd\xc4\x8c\xc5\x81\xc5\xb8"},                        // žčłÿ
        {"\xd0\xb8\xd0\xb3\xd1\x80\xd0\xb0 \xcf\x83\xcf\x82", "\xd0\x98\xd0\x93\xd0\xa0\xd0\x90 \xce\xa3\xce\xa3"},
        {"\xc3\xb7\xc3\x9f 1_x", "\xc3\xb7\xc3\x9f 1_X"},  // division sign and sharp s stay
    };
    for (const Case& c : cases) EXPECT_EQ(ToUpperCase(c.text), c.upper) << c.text;
}

}  // namespace
}  // namespace rotapix::core::listfile
