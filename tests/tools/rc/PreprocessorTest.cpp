/*
 * Checks which lines of a script the preprocessor passes on, and with which macro values, by
 * compiling small scripts held in memory and looking at the string tables that result. Ids and
 * texts are chosen so that a string shows which branch, header or definition took effect. Scripts
 * go through CompileScript or Compile, except where a test needs the list of files read and calls
 * CompileResourceScript itself.
 */
#include "tests/tools/rc/RcTestSupport.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

// Whether the lines under "#<condition>" are read, with ON defined as 1 and TWO as 2.
TEST(Preprocessor, ConditionsChooseTheLinesRead)
{
    struct Case
    {
        const char* condition;
        bool read;
    };
    // Arithmetic is signed: -TWO is -2 and so below 0, and ~0 equals -1. The operator defined
    // works with and without parentheses.
    const Case cases[] = {
        {"ifdef ON", true},
        {"ifndef ON", false},
        {"ifdef OFF", false},
        {"ifndef OFF", true},
        {"if defined(ON) && TWO == 2", true},
        {"if defined OFF || !ON", false},
        {"if UNKNOWN", false}, // a name that is no macro counts as 0
        {"if !UNKNOWN", true},
        {"if (TWO << 3) == 16 && -TWO < 0", true},
        {"if TWO - 2", false},
        {"if ~0 == -1", true},
    };
    for (const Case& c : cases) {
        // The condition follows a bare "#", so the ifdef, ifndef and if forms share one script.
        // The string table is its only resource: a skipped branch leaves the set empty.
        const CResourceSet resources =
            CompileScript(std::string("#define ON 1\n#define TWO 2\n#") + c.condition +
                          "\nSTRINGTABLE BEGIN 1 \"read\" END\n#endif\n");
        EXPECT_EQ(!resources.GetResources().empty(), c.read) << c.condition;
    }
}

TEST(Preprocessor, OnlyTheFirstTrueBranchIsReadAndInactiveNestingStaysInactive)
{
    // The branches all define string 1, so its text tells which one was read. The inner "#if 1" is
    // true by itself but lies in a false branch, and its #else must not wake up either.
    const CResourceSet resources = CompileScript("#if 0\n"
                                                 "#if 1\n"
                                                 "STRINGTABLE BEGIN 1 \"nested in a false branch\" END\n"
                                                 "#else\n"
                                                 "STRINGTABLE BEGIN 1 \"else nested in a false branch\" END\n"
                                                 "#endif\n"
                                                 "#elif 1\n"
                                                 "STRINGTABLE BEGIN 1 \"first true branch\" END\n"
                                                 "#elif 1\n"
                                                 "STRINGTABLE BEGIN 1 \"second true branch\" END\n"
                                                 "#else\n"
                                                 "STRINGTABLE BEGIN 1 \"else\" END\n"
                                                 "#endif\n"
                                                 "#if 0\n"
                                                 "An unknown directive and bad text are skipped: \"\\q\n"
                                                 "#warning not read\n"
                                                 "#endif\n");
    EXPECT_EQ(CompiledString(resources, 1), u"first true branch");
}

TEST(Preprocessor, CommentsAndContinuedLinesKeepLineNumbers)
{
    const std::string script = "/* a comment\n"
                               "   over two lines */\n"
                               "#define LONG_ID \\\n"
                               "    42\n"
                               "// STRINGTABLE BEGIN 1 \"commented out\" END\n"
                               "STRINGTABLE BEGIN LONG_ID \"x\" \"/* not a comment */ // nor this\" END\n";
    const CResourceSet resources = CompileScript(script);
    // String 42 lies in block (42 >> 4) + 1 = 3 and the commented-out string 1 would lie in block
    // 1, so a second resource would mean that the comment was read.
    ASSERT_EQ(resources.GetResources().size(), 1u);
    EXPECT_EQ(CompiledString(resources, 42), u"x/* not a comment */ // nor this");
    // The bad escape "\q" stops the compile, and the message shows the line counted.
    EXPECT_TRUE(
        CompileError({{"main.rc", script + "STRINGTABLE BEGIN 43 \"\\q\" END\n"}}).starts_with("main.rc:7:"));
}

TEST(Preprocessor, IncludesAreFoundBesideTheIncludingFileThenInIncludeFolders)
{
    CompileOptions options;
    options.includeDirs = {"inc"};
    std::vector<std::string> dependencies;
    const FileMap files = {
        {"main.rc", "#include \"sub/part.rc2\"\n#include <shared.h>\nSTRINGTABLE BEGIN ID_SUB \"a\" "
                    "ID_SHARED \"b\" END\n"},
        {"sub/part.rc2", "#include \"ids.h\"\n"},
        {"sub/ids.h", "#define ID_SUB 1\n"},
        {"ids.h", "#define ID_SUB 99\n"}, // not beside the including file
        {"inc/shared.h", "#define ID_SHARED 2\n"},
    };
    const CResourceSet resources =
        CompileResourceScript("main.rc", options, MemoryReader(files), &dependencies);
    // With the outer ids.h, ID_SUB would be 99 and slot 1 of this block would be empty.
    EXPECT_EQ(CompiledString(resources, 1), u"a");
    EXPECT_EQ(CompiledString(resources, 2), u"b");
    // Files are listed in the order they are opened, the main script first; the ids.h passed over
    // is absent.
    EXPECT_EQ(dependencies,
              (std::vector<std::string>{"main.rc", "sub/part.rc2", "sub/ids.h", "inc/shared.h"}));
}

TEST(Preprocessor, HeaderWithPragmaOnceIsReadOnce)
{
    // A second reading would count as a redefinition with a different body.
    const CResourceSet resources = Compile({
        {"main.rc",
         "#include \"ids.h\"\n#undef ID\n#define ID 2\n#include \"ids.h\"\nSTRINGTABLE BEGIN ID \"a\" END\n"},
        {"ids.h", "#pragma once\n#define ID 1\n"},
    });
    EXPECT_EQ(CompiledString(resources, 2), u"a");
}

TEST(Preprocessor, CommandLineDefinesAndRcInvokedAreSeen)
{
    CompileOptions options;
    // FLAVOUR serves both in the condition and as the string's id; RC_INVOKED is not defined here,
    // so it must come from the compiler itself.
    options.defines = {{"FLAVOUR", "3"}};
    const CResourceSet resources = Compile({{"main.rc", "#if defined(RC_INVOKED) && FLAVOUR == 3\n"
                                                        "STRINGTABLE BEGIN FLAVOUR \"a\" END\n"
                                                        "#endif\n"}},
                                           options);
    EXPECT_EQ(CompiledString(resources, 3), u"a");
}

} // namespace
} // namespace rc
