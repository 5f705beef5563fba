/*
 * Checks the bytes a TOOLBAR statement compiles to, and that a malformed one throws.
 */
#include "tests/tools/rc/RcTestSupport.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

TEST(Toolbar, HoldsVersionSizeCountAndIdsWithSeparatorsAsZero)
{
    const char script[] = "104 TOOLBAR 16, 15\n"
                          "BEGIN\n"
                          "    BUTTON 57600\n"
                          "    SEPARATOR\n"
                          "    BUTTON 0x9C41\n"
                          "END\n";
    // Each field is a little-endian WORD, so 57600, which is 0xE100, appears as 00 e1. The
    // separator counts as an entry, which makes the count 3.
    EXPECT_EQ(Hex(ResourceData(CompileScript(script), kTypeToolbar, 104)),
              Hex(FromHex("01 00  10 00  0f 00  03 00  00 e1  00 00  41 9c")));
}

TEST(Toolbar, AnythingButButtonsAndSeparatorsIsRefused)
{
    EXPECT_ANY_THROW(CompileScript("1 TOOLBAR 16, 15\nBEGIN\n    MENUITEM 3\nEND\n"));
    EXPECT_ANY_THROW(CompileScript("1 TOOLBAR 16\nBEGIN\nEND\n"));
}

} // namespace
} // namespace rc
