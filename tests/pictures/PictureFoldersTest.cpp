/*
 * Checks that the picture search list is joined with semicolons, preferred folder first, and that
 * an empty preference leaves no blank entry in it.
 */
#include "pictures/PictureFolders.h"

#include "persist/PreferenceValues.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

TEST(PictureFolders, PreferredFolderComesBeforeTheProgramFolder)
{
    AddTerm("InstDir", "/opt/pellidor", 0);
    DefaultPictureFolder.Empty();
    EXPECT_STREQ(GetPictureSearchFolders(), "/opt/pellidor");
    DefaultPictureFolder = "/home/breeder/Pictures";
    EXPECT_STREQ(GetPictureSearchFolders(), "/home/breeder/Pictures;/opt/pellidor");
    DefaultPictureFolder.Empty();
}
