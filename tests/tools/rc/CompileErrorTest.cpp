/*
 * Feeds small faulty scripts to the resource compiler and checks the message each one produces. A
 * case is a set of files held in memory and the start of the expected message, which names the
 * file and line to blame. StringTable wraps the cases that need only a string table body, and one
 * loop runs the whole table. The cases cover strings, expressions, preprocessor directives,
 * dialogs, menus, accelerators and image files, so a change to the wording of a message has to be
 * made here too.
 */
#include "tests/tools/rc/RcTestSupport.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

std::string StringTable(const std::string& body)
{
    return "STRINGTABLE\nBEGIN\n" + body + "\nEND\n";
}

// Every error stops the compile with the file and line of its cause.
TEST(CompileError, NamesFileAndLineOfTheCause)
{
    struct Case
    {
        // File contents by name. Each case has a main.rc; further entries are the headers it
        // includes or the data files it names. A file left out of the map is how the cases for a
        // missing include or data file are made.
        FileMap files;
        // Only the start of the message, so a case can leave out its end. The one for string id -1
        // stops before the allowed range, and the one for 0x100000000 in a string table stops
        // before the words about 32 bits, which a dialog case spells out.
        std::string expected;
    };
    const Case cases[] = {
        {{{"main.rc", StringTable("1 \"a \xE2\x86\x92 b\"")}},
         "main.rc:3: error: character U+2192 has no Windows-1252 code"},
        {{{"main.rc", StringTable("1 L\"\xF0\x9F\x90\xB9\"")}},
         "main.rc:3: error: character U+1F439 has no Windows-1252 code"},
        {{{"main.rc", StringTable("1 \"\xC3(\"")}}, "main.rc:3: error: malformed UTF-8 in string"},
        {{{"main.rc", StringTable("1 \"C:\\dir\"")}}, "main.rc:3: error: unknown escape \\d"},
        {{{"main.rc", StringTable("1 \"\\400\"")}}, "main.rc:3: error: escape value out of range"},
        {{{"main.rc", StringTable("1 \"\\x\"")}}, "main.rc:3: error: \\x without hex digits"},
        {{{"main.rc", StringTable("1 \"open")}}, "main.rc:3: error: unterminated string"},
        {{{"main.rc", StringTable("1 \"a\"\n1 \"b\"")}},
         "main.rc:4: error: string 1 defined twice (first at main.rc:3)"},
        {{{"main.rc", StringTable("IDS_MISSING \"a\"")}},
         "main.rc:3: error: undefined identifier 'IDS_MISSING'"},
        {{{"main.rc", StringTable("65536 \"a\"")}},
         "main.rc:3: error: string id 65536 is out of range (0 to 65535)"},
        {{{"main.rc", StringTable("-1 \"a\"")}}, "main.rc:3: error: string id -1 is out of range"},
        {{{"main.rc", StringTable("12abc \"a\"")}}, "main.rc:3: error: '12abc' is not an integer of 32 bits"},
        {{{"main.rc", StringTable("0x100000000 \"a\"")}},
         "main.rc:3: error: '0x100000000' is not an integer"},
        {{{"main.rc", StringTable("1 / 0 \"a\"")}}, "main.rc:3: error: division by zero"},
        {{{"main.rc", StringTable("1,\n")}},
         "main.rc:5: error: expected the text of string 1 but found 'END'"},
        {{{"main.rc", StringTable("\"a\"")}}, "main.rc:3: error: expected a string id but found a string"},
        {{{"main.rc", "STRINGTABLE\nBEGIN\n1 \"a\"\n"}},
         "main.rc:3: error: STRINGTABLE begun at main.rc:1 has no END"},
        {{{"main.rc", "STRINGTABLE\n1 \"a\"\nEND\n"}},
         "main.rc:2: error: expected BEGIN or '{' after STRINGTABLE"},
        {{{"main.rc", "\n1 MENUEX\nBEGIN END\n"}},
         "main.rc:2: error: MENUEX resources are not supported yet"},
        {{{"main.rc", "}\n"}}, "main.rc:1: error: expected a resource name but found '}'"},
        {{{"main.rc", "\n\n#include \"nowhere.h\"\n"}},
         "main.rc:3: error: cannot find include file 'nowhere.h'"},
        {{{"main.rc", "#include \"ids.h\"\n"}, {"ids.h", "\n#define TEXT \"\xE2\x86\x92\"\n"}},
         "ids.h:2: error: character U+2192 has no Windows-1252 code"},
        {{{"main.rc", "#include \"ids.h\"\n"}, {"ids.h", "#if 1\n"}}, "ids.h:1: error: #if without #endif"},
        {{{"main.rc", "#if 1\n#include \"ids.h\"\n#endif\n"}, {"ids.h", "#endif\n"}},
         "ids.h:1: error: #endif without #if"},
        {{{"main.rc", "#ifdef X\n#else\n#else\n#endif\n"}}, "main.rc:3: error: #else after #else"},
        {{{"main.rc", "#if 1 2\n#endif\n"}}, "main.rc:1: error: unexpected '2' in #if"},
        {{{"main.rc", "\n#error stop here\n"}}, "main.rc:2: error: #error stop here"},
        {{{"main.rc", "#warning hm\n"}}, "main.rc:1: error: unknown directive #warning"},
        {{{"main.rc", "#define ID(x) x\n" + StringTable("ID(1) \"a\"")}},
         "main.rc:4: error: macro 'ID' takes arguments, which resource scripts do not support"},
        {{{"main.rc", "#include \"a.h\"\n#define ID 2\n"}, {"a.h", "#define ID 1\n"}},
         "main.rc:2: error: 'ID' redefined differently (first defined at a.h:1)"},
        {{{"main.rc", "#include \"main.rc\"\n"}}, "main.rc:1: error: #include nested too deeply"},
        {{{"main.rc", "1 RCDATA \"missing.bin\"\n"}}, "main.rc:1: error: cannot find file 'missing.bin'"},
        {{{"main.rc", "1 RCDATA \"x.bin\"\n\n1 RCDATA \"x.bin\"\n"}, {"x.bin", "x"}},
         "main.rc:3: error: resource 1 of type 10 defined twice (first at main.rc:1)"},
        {{{"main.rc", "1 RCDATA BEGIN 1, 2 END\n"}},
         "main.rc:1: error: data written in the script is not supported yet"},
        // Dialogs.
        {{{"main.rc", "1 DIALOG 0, 0, 10\n"}},
         "main.rc:1: error: expected ',' before the height but found end of file"},
        {{{"main.rc", "1 DIALOG 0, 0, 40000, 10\nBEGIN END\n"}},
         "main.rc:1: error: width 40000 is out of range (-32768 to 32767)"},
        {{{"main.rc", "1 DIALOG 0, 0, 10, 10\nBEGIN\nEDITTEXT 1, 0, 0, 5, 5\n"}},
         "main.rc:3: error: DIALOG begun at main.rc:1 has no END"},
        {{{"main.rc", "1 DIALOG 0, 0, 10, 10\nBEGIN\nBUTTON \"a\", 1, 0, 0, 5, 5\nEND\n"}},
         "main.rc:3: error: expected a control or END but found 'BUTTON'"},
        {{{"main.rc", "1 DIALOG 0, 0, 10, 10\nBEGIN\nPUSHBUTTON \"a\", 70000, 0, 0, 5, 5\nEND\n"}},
         "main.rc:3: error: control id 70000 is out of range (-32768 to 65535)"},
        {{{"main.rc", "1 DIALOG 0, 0, 10, 10\nBEGIN\nLTEXT \"a\", 1, 0, 0, 5, 5, 0, 0, 7\nEND\n"}},
         "main.rc:3: error: the controls of a DIALOG have no help id; use DIALOGEX"},
        {{{"main.rc", "1 DIALOG 0, 0, 10, 10\nFONT 8, \"f\", 400, 0\nBEGIN END\n"}},
         "main.rc:2: error: the font of a DIALOG has no weight, italic or character set; use DIALOGEX"},
        {{{"main.rc", "1 DIALOGEX 0, 0, 10, 10\nSTYLE 0x40\nBEGIN END\n"}},
         "main.rc:1: error: the style holds DS_SETFONT but the dialog has no FONT statement"},
        {{{"main.rc", "1 DIALOG 0, 0, 10, 10\nBEGIN\nCONTROL \"\", 1, Spinner, 0, 0, 0, 5, 5\nEND\n"}},
         "main.rc:3: error: unknown window class 'Spinner' (write a class of its own in quotes)"},
        {{{"main.rc", "1 DIALOG 0, 0, 10, 10\nBEGIN\nLTEXT \"a\", 1, 0, 0, 5, 5, 0x100000000\nEND\n"}},
         "main.rc:3: error: '0x100000000' is not an integer of 32 bits"},
        {{{"main.rc", "1 DIALOG 0, 0, 10, 10\nBEGIN\nLTEXT Name, 1, 0, 0, 5, 5\nEND\n"}},
         "main.rc:3: error: expected the control's text but found 'Name'"},
        // Menus.
        {{{"main.rc", "1 MENU\nBEGIN END\n"}}, "main.rc:2: error: MENU begun at main.rc:1 has no items"},
        {{{"main.rc", "1 MENU\nBEGIN\nPOPUP \"a\"\nBEGIN\nEND\nEND\n"}},
         "main.rc:5: error: POPUP begun at main.rc:3 has no items"},
        {{{"main.rc", "1 MENU\nBEGIN\nMENUITEM \"a\", 1\n"}},
         "main.rc:3: error: MENU begun at main.rc:1 has no END"},
        {{{"main.rc", "1 MENU\nBEGIN\nMENUITEM \"a\", 1, BOLD\nEND\n"}},
         "main.rc:3: error: expected a menu item option but found 'BOLD'"},
        {{{"main.rc", "1 MENU\nBEGIN\nMENUITEM \"a\"\nEND\n"}},
         "main.rc:4: error: expected ',' before the command id but found 'END'"},
        {{{"main.rc", "1 MENU\nBEGIN\nMENUITEM 1, 1\nEND\n"}},
         "main.rc:3: error: expected the text of the menu item in quotes but found '1'"},
        {{{"main.rc", "1 MENU\nBEGIN\nITEM \"a\", 1\nEND\n"}},
         "main.rc:3: error: expected MENUITEM, POPUP or END but found 'ITEM'"},
        // Accelerators.
        {{{"main.rc", "1 ACCELERATORS\n{ }\n"}},
         "main.rc:2: error: ACCELERATORS begun at main.rc:1 has no entries"},
        {{{"main.rc", "1 ACCELERATORS\nBEGIN\n\"^1\", 1\nEND\n"}},
         "main.rc:3: error: '^' must be followed by a letter"},
        {{{"main.rc", "1 ACCELERATORS\nBEGIN\n\"ab\", 1\nEND\n"}},
         "main.rc:3: error: an accelerator's key is one character, or '^' and a letter"},
        {{{"main.rc", "1 ACCELERATORS\nBEGIN\n\"C\", 1, CONTROL\nEND\n"}},
         "main.rc:3: error: SHIFT and CONTROL need VIRTKEY"},
        {{{"main.rc", "1 ACCELERATORS\nBEGIN\n\"c\", 1, VIRTKEY\nEND\n"}},
         "main.rc:3: error: the virtual key of a letter is its upper-case character"},
        {{{"main.rc", "1 ACCELERATORS\nBEGIN\n\"^C\", 1, VIRTKEY\nEND\n"}},
         "main.rc:3: error: a '^' key cannot be VIRTKEY"},
        {{{"main.rc", "1 ACCELERATORS\nBEGIN\n\"C\", 1, VIRTKEY,\nEND\n"}},
         "main.rc:4: error: expected an accelerator option but found 'END'"},
        {{{"main.rc", "1 ACCELERATORS\nBEGIN\n\"C\", 70000\nEND\n"}},
         "main.rc:3: error: command id 70000 is out of range (0 to 65535)"},
        // Bitmaps and icons.
        {{{"main.rc", "1 BITMAP \"x.bmp\"\n"}, {"x.bmp", "GIF89a"}},
         "main.rc:1: error: 'x.bmp' is not a bitmap file"},
        {{{"main.rc", "1 ICON \"x.cur\"\n"}, {"x.cur", std::string("\0\0\2\0\1\0", 6)}},
         "main.rc:1: error: 'x.cur' is not an icon file"},
        {{{"main.rc", "1 ICON \"x.ico\"\n"}, {"x.ico", std::string("\0\0\1\0\0\0", 6)}},
         "main.rc:1: error: icon file 'x.ico' holds no image"},
        {{{"main.rc", "1 ICON \"x.ico\"\n"},
          {"x.ico", std::string("\0\0\1\0\2\0", 6) + std::string(16, 'x')}},
         "main.rc:1: error: icon file 'x.ico' is cut short"},
        {{{"main.rc", "1 ICON \"x.ico\"\n"},
          {"x.ico", std::string("\0\0\1\0\1\0"
                                "\x10\x10\0\0\1\0\x20\0"
                                "\x02\0\0\0"
                                "\x16\0\0\0"
                                "A",
                                23)}},
         "main.rc:1: error: image 1 of icon file 'x.ico' lies outside the file"},
    };
    // A failed case does not stop the loop, so one run shows every message that has changed.
    for (const Case& c : cases) {
        const std::string message = CompileError(c.files);
        // Since every expected text is non-empty, an empty message fails as well. Both texts are
        // printed because EXPECT_TRUE alone would report only that the comparison was false.
        EXPECT_TRUE(message.starts_with(c.expected)) << "got: " << message << "\nexpected: " << c.expected;
    }
}

} // namespace
} // namespace rc
