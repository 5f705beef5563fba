/*
 * Checks the markup that a layout builder collects line by line and returns in two forms:
 * GetText(0) gives the document form, which opens with a {T} code, and GetText(1) the text form,
 * which pads labels with spaces instead of tabs. Both depend on the longest label, so adding a
 * line can change how earlier ones are written. Group breaks are kept as line indexes and show up
 * as extra line ends. The expected strings spell out the markup exactly, so any change to its
 * spacing or nesting shows here.
 */
#include "forms/text/DefaultLayoutBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DefaultLayoutBuilder, EmptyItGivesTheBraceCodeAloneAndNoTextForm)
{
    const CDefaultLayoutBuilder empty;
    EXPECT_STREQ(empty.GetText(0), "{T10}");
    EXPECT_STREQ(empty.GetText(1), "");
    EXPECT_EQ(empty.GetMaxLabelLength(), 0);

    CDefaultLayoutBuilder grouped;
    grouped.NewGroup();
    // A break holds the index of the last line before it, so one made before any line is -1.
    EXPECT_EQ(grouped.GetGroupBreaks(), std::vector<int>{-1});
    EXPECT_STREQ(grouped.GetText(0), "{T10}\r\n");
}

TEST(DefaultLayoutBuilder, LabelsAreMeasuredBeforeTheirTermsAreSubstituted)
{
    CDefaultLayoutBuilder layout;
    layout.AddField("~Fax~", "Fax");
    layout.AddTextBlock("~Fax~", "Notes");
    // The tildes count: "~Fax~" is 5 characters long. That gives {T15} where an empty builder has
    // {T10}, a field of 6 in the text form to fit the colon, and an indent of 7 spaces for the
    // block's lines.
    EXPECT_EQ(layout.GetMaxLabelLength(), 5);
    const CString document = layout.GetText(0);
    EXPECT_EQ(document.Left(5), "{T15}");
    EXPECT_STREQ(layout.GetText(1), "[e,[m[6r~Fax~:]] %\r\n,[m<Fax>]]\r\n"
                                    "[e,[m[6r~Fax~:]] %\r\n,[m[\r\n       j<Notes>]]]");
    EXPECT_STREQ(layout.GetText(2), "");
}

TEST(DefaultLayoutBuilder, EachKindOfLineWritesItsMarkup)
{
    const struct
    {
        // A plain function pointer is enough because the lambdas capture nothing; each adds a
        // single line to a fresh builder.
        void (*add)(CDefaultLayoutBuilder&);
        const char* document;
        const char* text;
    } cases[] = {
        {[](CDefaultLayoutBuilder& b) { b.AddField("Name", "Name"); },
         "[e,{b+}[mName]:{t}{b-}%,[m<Name>]]\r\n", "[e,[m[5rName:]] %\r\n,[m<Name>]]"},
        {[](CDefaultLayoutBuilder& b) { b.AddLine("Pic", "[u[m<P1>]]", "[u[m<P1>]]", "%\r\n{p%||3in|nw}"); },
         "[e,{b+}[mPic]:{t}{b-}%\r\n{p%||3in|nw},[m[u[m<P1>]]]]\r\n", "[e,[m[4rPic:]] %\r\n,[m[u[m<P1>]]]]"},
        {[](CDefaultLayoutBuilder& b) { b.AddSection("Notes", "Notes"); },
         "\r\n[e,{b+}[mNotes]:{t}{b-}%,[m[e,\r\n%\r\n\r\n,[m<Notes>]]]]\r\n",
         "[e,[m[6rNotes:]] %\r\n,[m[e,\r\n%\r\n,[m<Notes>]]]]"},
        {[](CDefaultLayoutBuilder& b) { b.AddHighlightedField("T", "Name", "Sire"); },
         "[e,{b+}[mT]:{t}{b-}%,[m[e,{k+}%{k-},[m<SireTitleHighlightStyle><SireName>]]]]\r\n",
         "[e,[m[2rT:]] %\r\n,[m<SireName>]]"},
        {[](CDefaultLayoutBuilder& b) { b.AddTitleLine("Sire", "Sire"); },
         "[e,{b+}[mSire]:{t}{b-}{k+}%{k-},[m<SireTitleHighlightStyle><SireShortTitledName>]]\r\n",
         "[e,[m[5rSire:]] %\r\n,[m<SireShortTitledName>]]"},
    };
    for (const auto& c : cases) {
        CDefaultLayoutBuilder layout;
        c.add(layout);
        CString document = layout.GetText(0);
        // Removes the leading {T} code, whose number varies with the label's length, so that the
        // table need not repeat it. For "{T15}" Find gives 4, and 5 characters go.
        document.Delete(0, document.Find('}') + 1);
        EXPECT_STREQ(document, c.document);
        EXPECT_STREQ(layout.GetText(1), c.text);
    }
}

TEST(DefaultLayoutBuilder, GroupsBreakTheTextFormAndMoveWhenAppended)
{
    CDefaultLayoutBuilder head;
    for (const char* field : {"A", "B", "C", "D", "E"})
        head.AddField(field, field);
    CDefaultLayoutBuilder tail;
    tail.AddField("F", "F");
    tail.AddField("G", "G");
    tail.AddField("H", "H");
    tail.NewGroup();
    EXPECT_EQ(tail.GetGroupBreaks(), std::vector<int>{2});
    tail.AddField("I", "I");
    head.Append(tail);
    // The five lines already in head shift the appended break from 2 to 7, which is still the line
    // for H.
    EXPECT_EQ(head.GetGroupBreaks(), std::vector<int>{7});
    const CString text = head.GetText(1);
    EXPECT_NE(text.Find("[m<H>]]\r\n[e,[m[2rI:]]"), -1);
    EXPECT_NE(text.Find("[m<G>]][e,[m[2rH:]]"), -1);

    CDefaultLayoutBuilder copy;
    copy.AddField("Z", "Z");
    // Copying replaces what the target held, so the line for Z must be gone from both forms.
    copy.CopyFrom(head);
    EXPECT_STREQ(copy.GetText(0), head.GetText(0));
    EXPECT_STREQ(copy.GetText(1), head.GetText(1));
    copy.Clear();
    EXPECT_STREQ(copy.GetText(0), "{T10}");
}

TEST(DefaultLayoutBuilder, UserFieldsNotesRecordInfoAndContactBlocks)
{
    CDefaultLayoutBuilder layout;
    layout.AddUserFields();
    // AddUserFields opens a group of its own before its first field, hence the -1 on an empty
    // builder.
    EXPECT_EQ(layout.GetGroupBreaks(), std::vector<int>{-1});
    // The length is taken from the label's unsubstituted terms, 26 characters, although the markup
    // prints <User1,name>. With the colon that makes the 27 in the text below.
    EXPECT_EQ(layout.GetMaxLabelLength(), int(strlen("~UserDefined~ ~Attributes~")));
    const CString text = layout.GetText(1);
    EXPECT_EQ(text.Left(32), "[e,[m[27r<User1,name>:]] %\r\n,[m<");
    EXPECT_NE(text.Find("[m[27r<UserCount5,name>:]] %\r\n,[m<UserCount5>]]"), -1);

    CDefaultLayoutBuilder info;
    info.AddRecordInfo();
    EXPECT_NE(info.GetText(1).Find("[m<DateCreated>[e, ,[m<TimeCreated>]]]]"), -1);
    EXPECT_NE(info.GetText(0).Find("[m[e,\r\n%\r\n\r\n,[m<History>]]]]"), -1);

    CDefaultLayoutBuilder contact;
    contact.AddContactBlock("Vet", "Vet");
    EXPECT_TRUE(contact.GetGroupBreaks().empty());
    const CString block = contact.GetText(1);
    EXPECT_EQ(block.Find('\t'), -1);
    // The indent is the label's length plus two, so "Vet" gives 5 spaces.
    EXPECT_NE(block.Find("[m[\r\n     j<VetFullName>\r\n<VetAddress>[e,\r\n[mPhone]: ,[m<VetPhone>]]"), -1);
    EXPECT_NE(block.Find("[m[u<VetWebsite>]]]]]]"), -1);
    EXPECT_NE(contact.GetText(0).Find("{t}{b-}%,[m[{v0}{b+}{t}{b-}j[\r\nj<VetFullName>"), -1);
}

} // namespace
