/*
 * Checks that the colour for a titled name comes from the highlight styles of an open database,
 * and falls back to the default colour once that database is gone. The lookup and the collection
 * maker are process-wide, so the test resets both at its end.
 */
#include "records/breedstitles/gui/LookupDatabaseViews.h"

#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/DocumentNamedLists.h"
#include "store/namedlists/TitleHighlightStyleKind.h"
#include "text/ColourText.h"
#include "ui/lists/gui/RecordListWnd.h"

#include <gtest/gtest.h>

namespace {

TEST(LookupDatabaseViews, TitledNamesTakeTheColourOfTheOpenDatabasesStyle)
{
    const CDocumentCollection::Maker previous = InstallNamedListCollections();
    InstallLookupDatabaseViews();
    {
        CDatabaseDocument database;
        database.NotifyConfigChanged();
        auto* styles = static_cast<CNamedListCollection*>(database.GetItemType(kTitleHighlightStylesList));
        styles->GetList().SetItem("Champion", "Bold Green", 55);
        // A COLORREF keeps red in its lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
        EXPECT_EQ(LookUpTitleHighlight("Default"), COLORREF(0x0000FF));
        EXPECT_EQ(LookUpTitleHighlight("Blue"), COLORREF(0xFF0000));
        EXPECT_EQ(LookUpTitleHighlight("Bold"), DEFAULT_COLOUR);
        EXPECT_EQ(LookUpTitleHighlight("Unknown"), DEFAULT_COLOUR);
        EXPECT_NE(LookUpTitleHighlight("Champion"), DEFAULT_COLOUR);
    }
    // The block above has destroyed the database, so even a style known a moment ago has no
    // colour.
    EXPECT_EQ(LookUpTitleHighlight("Default"), DEFAULT_COLOUR);
    SetTitleHighlightLookup(nullptr);
    CDocumentCollection::SetMaker(previous);
}

} // namespace
