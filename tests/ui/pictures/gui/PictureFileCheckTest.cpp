// What the pages that take a picture make of the name: the preview and the picture check read only
// regular files holding a picture, and a pipe, folder or device answers at once.

#include "persist/PreferenceValues.h"
#include "ui/pictures/gui/PictureFileCheck.h"
#include "ui/pictures/gui/PictureFilePreview.h"
#include "tests/pictures/BmpFixtures.h"
#include "tests/pictures/MetafileFixtures.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

std::string Text(const std::vector<BYTE>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

TEST(PictureFileCheck, OnlyRegularFilesHoldingAPictureShowOrPass)
{
    CScratchFolder folder;
    const CString png = folder.Path("pip.png");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString(png.ToUtf8())));
    const struct
    {
        CString name;
        bool preview; // the preview shows it
        bool picture; // the check takes it
    } cases[] = {
        {png, true, true},
        {folder.Write("mono.bmp", TwoColourBmp().Bytes()), true, true},
        // The preview has no reader for metafiles; the forms draw them.
        {folder.Write("drawing.emf", Text(SampleEmfDrawing())), false, true},
        {folder.Write("drawing.wmf", Text(SampleWmfDrawing(false))), false, true},
        {folder.Write("notes.png", "not a picture"), false, false},
        {folder.Write("empty.png", ""), false, false},
        {folder.Pipe("pipe.png"), false, false},
        {folder.Path(), false, false},
        {"/dev/zero", false, false},
        {folder.Path("missing.png"), false, false},
    };
    for (const auto& c : cases) {
        CPictureFilePreview preview;
        preview.ShowFile(c.name);
        EXPECT_EQ(bool(preview.HasPicture()), c.preview) << c.name.ToUtf8();
        EXPECT_EQ(bool(IsPictureFile(c.name)), c.picture) << c.name.ToUtf8();
    }
}

TEST(PictureFileCheck, NamesFromRecordsAreTakenOnlyRelativeToThePictureFolders)
{
    CScratchFolder outside;
    CScratchFolder pictures;
    const std::string bmp = TwoColourBmp().Bytes();
    outside.Write("secret.bmp", bmp);
    pictures.Write("sow.bmp", bmp);
    pictures.Write("notes.bmp", "not a picture");
    pictures.Pipe("pipe.bmp");
    const CString savedFolder = DefaultPictureFolder;
    DefaultPictureFolder = pictures.Path();
    const CString outsideName = outside.Path().Mid(outside.Path().ReverseFind('/') + 1);

    EXPECT_EQ(pictures.Path("sow.bmp"), FindRecordPictureFile("sow.bmp"));
    for (const CString& refused :
         {outside.Path("secret.bmp"), "../" + outsideName + "/secret.bmp", CString("sub/../sow.bmp"),
          CString("~/sow.bmp"), CString("missing.bmp"), CString("notes.bmp"), CString("pipe.bmp"), CString()})
        EXPECT_EQ("", FindRecordPictureFile(refused)) << refused.ToUtf8();
    DefaultPictureFolder = savedFolder;
}
