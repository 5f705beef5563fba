/*
 * Converts between an encoded string list and a vector of plain strings, so that tests can compare
 * whole lists at once. Text that does not decode is reported as a non-fatal test failure.
 */
#include "CommaTextLists.h"

#include "persist/CommaText.h"

#include <gtest/gtest.h>

std::vector<std::string> CommaTexts(LPCTSTR text)
{
    CStringArray list;
    EXPECT_TRUE(DecodeStringList(text, list)) << text;
    std::vector<std::string> texts;
    for (INT_PTR n = 0; n < list.GetSize(); ++n)
        texts.emplace_back(list[n]);
    return texts;
}

CString CommaList(const std::vector<std::string>& texts)
{
    CStringArray list;
    for (const std::string& text : texts)
        list.Add(text.c_str());
    return EncodeStringList(list);
}
