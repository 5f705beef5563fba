// Text in transfer: read back from data objects up to its zero, offered on data sources, and put on
// the clipboard, where other programs see UTF-8.

#include "ui/desktop/DataObjectText.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <gtest/gtest.h>

TEST(DataObjectText, ReadsTheTextUpToItsFirstZero)
{
    COleDataSource source;
    // Ten bytes are the four letters, the inner zero, the four letters of the tail and the closing
    // zero.
    source.CacheData(CF_TEXT, "Roan\0tail", 10);
    COleDataObject data;
    data.Attach(source);
    CString text = "old";
    EXPECT_TRUE(GetTextFromDataObject(&data, text));
    EXPECT_STREQ("Roan", text);

    COleDataObject empty;
    // The old text shows that a failed read empties the string rather than leaving it alone.
    text = "old";
    EXPECT_FALSE(GetTextFromDataObject(&empty, text));
    EXPECT_STREQ("", text);
}

TEST(DataObjectText, CachesOnlyTextsThatAreThere)
{
    COleDataSource source;
    // A null or empty text is refused, and the source must not be left offering an empty CF_TEXT
    // entry.
    EXPECT_FALSE(CacheTextOnDataSource(&source, nullptr));
    EXPECT_FALSE(CacheTextOnDataSource(&source, ""));
    EXPECT_FALSE(source.HasData(CF_TEXT));
    EXPECT_TRUE(CacheTextOnDataSource(&source, "Cr\xE8me"));
    // Five letters and the closing zero make six bytes: the zero is part of the cached data.
    EXPECT_EQ(std::string("Cr\xE8me", 6), *source.GetCachedData(CF_TEXT));
}

TEST(DataObjectText, ClipboardTextCrossesTheEdgeAsUtf8)
{
    auto* source = new COleDataSource;
    ASSERT_TRUE(CacheTextOnDataSource(source, "Cr\xE8me"));
    EXPECT_TRUE(PutDataSourceOnClipboard(source));
    EXPECT_EQ(QString::fromUtf8("Cr\u00E8me"), QApplication::clipboard()->text());

    // The other direction: a letter set by another program arrives as one byte, E9.
    QApplication::clipboard()->setText(QString::fromUtf8("Himalayan \u00E9"));
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    CString text;
    EXPECT_TRUE(GetTextFromDataObject(&data, text));
    EXPECT_STREQ("Himalayan \xE9", text);
}
