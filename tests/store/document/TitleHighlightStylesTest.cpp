/*
 * Checks that title highlight styles are found through the open database and turned into colours
 * and markup. The fixture installs the collection maker and the renderer before a test constructs
 * its database, and takes them away after that database is gone. The lookups name no database, so
 * the tests control the answer by which document exists and what it has been told.
 */
#include "store/document/TitleHighlightStyles.h"

#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/DocumentNamedLists.h"
#include "store/namedlists/TitleHighlightStyleKind.h"
#include "store/schema/TitleHighlightOutput.h"

#include <gtest/gtest.h>

namespace {

class TitleHighlightStyles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before any database is constructed: the first test's cast relies on the
        // collections this maker supplies.
        m_previousMaker = InstallNamedListCollections();
        InstallTitleHighlightRenderer();
    }
    void TearDown() override
    {
        SetTitleHighlightRenderer(nullptr);
        CDocumentCollection::SetMaker(m_previousMaker);
    }

    CDocumentCollection::Maker m_previousMaker;
};

TEST_F(TitleHighlightStyles, EveryDatabaseHoldsTheStylesKindFourth)
{
    CDatabaseDocument database;
    // The cast itself is unchecked; the dynamic_cast below is what proves the kind of list held.
    auto* collection = static_cast<CNamedListCollection*>(database.GetItemType(kTitleHighlightStylesList));
    EXPECT_NE(dynamic_cast<CTitleHighlightStyleKind*>(&collection->GetList()), nullptr);
}

TEST_F(TitleHighlightStyles, TheOpenDatabasesStylesColourAndRenderNames)
{
    // Asked before a database exists, so even a known style name gives the default colour.
    EXPECT_EQ(GetOpenDatabaseTitleHighlightColour("Default"), DEFAULT_COLOUR);
    CDatabaseDocument database;
    database.NotifyConfigChanged();
    EXPECT_EQ(GetOpenDatabaseTitleHighlightColour("Default"), COLORREF(0x0000FF));
    // Bold is a known style without a colour of its own, so it gives the default here yet still
    // renders as a tag.
    EXPECT_EQ(GetOpenDatabaseTitleHighlightColour("Bold"), DEFAULT_COLOUR);
    EXPECT_EQ(RenderTitleHighlight("Bold", ETitleHighlightOutput::kHtmlEffectsOn), "<b>");
    // A COLORREF keeps red in its low byte, so 0x0000FF is written in HTML order as FF0000.
    EXPECT_EQ(RenderTitleHighlight("Default", ETitleHighlightOutput::kHtmlColour), "FF0000");
    EXPECT_EQ(RenderTitleHighlight("Nobody", ETitleHighlightOutput::kMarkup), "");
}

TEST_F(TitleHighlightStyles, ANewDatabaseHoldsTheFiveProgramStyles)
{
    CDatabaseDocument database;
    ASSERT_TRUE(database.OnNewDocument());
    const CNamedStringMap* styles = GetOpenDatabaseTitleHighlightStyles();
    ASSERT_NE(styles, nullptr);
    EXPECT_EQ(styles->GetCount(), 5);
    EXPECT_EQ(GetOpenDatabaseTitleHighlightColour("Default"), COLORREF(0x0000FF));
}

TEST_F(TitleHighlightStyles, AnImportsSourceDatabaseIsNeverAsked)
{
    CDatabaseDocument source;
    // Marked secondary before the notification that makes the styles available in the earlier
    // test; the lookups then answer as if no database were open.
    source.SetSecondary(TRUE);
    source.NotifyConfigChanged();
    EXPECT_EQ(GetOpenDatabaseTitleHighlightStyles(), nullptr);
    EXPECT_EQ(GetOpenDatabaseTitleHighlightColour("Default"), DEFAULT_COLOUR);
}

} // namespace
