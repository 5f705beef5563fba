// The picture object loading by content and by name, its sizes and its questions for the picture cache.

#include "persist/ByteBlock.h"
#include "persist/PreferenceValues.h"
#include "persist/SealedFile.h"
#include "pictures/PdfPagePicture.h"
#include "pictures/PictureObject.h"
#include "tests/pictures/BmpFixtures.h"
#include "tests/pictures/JpegFixtures.h"
#include "tests/pictures/MetafileFixtures.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Turns fixtures that come as strings into the byte vectors that loading and WriteFile take; zero
// bytes inside the text are kept.
std::vector<BYTE> AsBytes(const std::string& text)
{
    return std::vector<BYTE>(text.begin(), text.end());
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// loaded straight afterwards.
void WriteFile(const std::filesystem::path& path, const std::vector<BYTE>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Seals bytes with the key used for picture files and copies the result out of the block, so a
// test can write it to disk or damage it first.
std::vector<BYTE> Sealed(const std::vector<BYTE>& contents)
{
    CByteBlock sealed;
    SealData(contents.data(), DWORD(contents.size()), kSealedPictureKey, sealed);
    return std::vector<BYTE>(sealed.GetData(), sealed.GetData() + sealed.GetSize());
}

// A temporary folder with a program folder and a preferred picture folder inside it.
class PictureObjectFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process number keeps test programs running at the same time out of each other's
        // folders.
        m_root = std::filesystem::temp_directory_path() /
                 ("pellidor_picture_object_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_root / "program");
        std::filesystem::create_directories(m_root / "preferred");
        // Both search places are program-wide settings: the "InstDir" term gives the program
        // folder and DefaultPictureFolder the one searched before it.
        AddTerm("InstDir", CString::FromUtf8((m_root / "program").string()), 0);
        DefaultPictureFolder = CString::FromUtf8((m_root / "preferred").string());
    }
    void TearDown() override
    {
        // The preference outlives the fixture, so it is emptied lest later tests search a folder
        // that is gone.
        DefaultPictureFolder.Empty();
        std::filesystem::remove_all(m_root);
    }

    std::filesystem::path m_root;
};

} // namespace

TEST(PictureObject, CompanionNames)
{
    // The known extensions are replaced whatever their case. A name with another extension, with
    // nothing before its dot, or with no dot at all stays as it is.
    const struct
    {
        const char* name;
        const char* companion;
    } cases[] = {{"photo.JPEG", "photo.pvg"}, {"photo.jpg", "photo.pvg"}, {"a/b.Jpe", "a/b.pvg"},
                 {"logo.bmp", "logo.pvg"},    {"x.WMF", "x.pvg"},         {"x.emf", "x.pvg"},
                 {"photo.png", "photo.png"},  {".jpg", ".jpg"},           {"jpeg", "jpeg"}};
    for (const auto& c : cases) {
        CString name = c.name;
        MakeCompanionFileName(name);
        EXPECT_STREQ(name, c.companion) << c.name;
    }
}

TEST(PictureObject, EmptyObjectIsOneByOneAndAnInch)
{
    CPictureObject picture;
    // With nothing loaded the sizes are still not zero, so a caller can divide by them.
    EXPECT_EQ(picture.GetSize(96, 96), CSize(1, 1));
    EXPECT_DOUBLE_EQ(picture.GetWidthInches(), 1.0);
    EXPECT_DOUBLE_EQ(picture.GetHeightInches(), 1.0);
    EXPECT_EQ(picture.GetMemoryCost(), 0u);
    EXPECT_FALSE(picture.IsTwoColour());
    EXPECT_FALSE(picture.CanFade());
}

TEST(PictureObject, MemoryLoadsByContent)
{
    CPictureObject picture;
    // The frame is in hundredths of a millimetre: 2540 is one inch and 5080 two, which gives 96 by
    // 192 pixels at 96 dpi.
    const std::vector<BYTE> emf = MakeEnhMetafile(2540, 5080);
    ASSERT_TRUE(picture.LoadFromMemory(emf.data(), emf.size(), 0, 0, 1.0, RGB(255, 0, 0), 0.5, 0));
    EXPECT_TRUE(picture.GetEnhMetafile().IsLoaded());
    EXPECT_FALSE(picture.HasBitmap());
    EXPECT_FALSE(picture.CanFade());
    EXPECT_FALSE(picture.IsTwoColour());
    EXPECT_EQ(picture.GetSize(96, 96), CSize(96, 192));
    // An enhanced metafile costs the bytes it was loaded from.
    EXPECT_EQ(picture.GetMemoryCost(), emf.size());

    const std::vector<BYTE> wmf = CWmfBuilder().Pen(0).Bytes(0, 0, 200, 100, 100);
    ASSERT_TRUE(picture.LoadFromMemory(wmf.data(), wmf.size(), 0, 0, 1.0, RGB(255, 0, 0), 1.0, 0));
    EXPECT_FALSE(picture.GetEnhMetafile().IsLoaded()) << "every load clears first";
    EXPECT_TRUE(picture.IsTwoColour());
    EXPECT_TRUE(picture.CanFade());
    // The box is 200 units wide at 100 units to the inch, so two inches.
    EXPECT_DOUBLE_EQ(picture.GetWidthInches(), 2.0);

    const std::vector<BYTE> bmp = AsBytes(TwoColourBmp().Bytes());
    // The same object is loaded again and again in this test, each time with another kind of
    // picture, so what is left of the one before would show.
    ASSERT_TRUE(picture.LoadFromMemory(bmp.data(), bmp.size(), 96, 48, 1.0, RGB(255, 0, 0), 0.0, 0));
    EXPECT_TRUE(picture.HasBitmap());
    EXPECT_FALSE(picture.GetMetafile().IsLoaded());
    EXPECT_TRUE(picture.IsTwoColour());
    EXPECT_EQ(picture.GetPixelSize(), CSize(2, 2));
    // The bitmap was given as 96 by 48 dpi, so at 96 dpi its 2 pixels stay 2 across and become 2 *
    // 96 / 48 = 4 down.
    EXPECT_EQ(picture.GetSize(96, 96), CSize(2, 4));
    // The 40-byte header, two table entries of 4 bytes, and two pixel rows padded to 4 bytes each.
    EXPECT_EQ(picture.GetMemoryCost(), 40u + 8u + 8u);
    // The colour table follows the header, each entry as blue, green, red and a zero, so the red
    // ink reads 0, 0, 255, 0. With a fade of 0.0 the ink is taken at full strength.
    const BYTE* table = picture.GetDib().data() + 40;
    EXPECT_EQ((std::vector<BYTE>(table, table + 8)), (std::vector<BYTE>{0, 0, 255, 0, 255, 255, 255, 0}))
        << "black took the ink";
    ASSERT_TRUE(picture.LoadFromMemory(bmp.data(), bmp.size(), 96, 48, 1.0, RGB(255, 0, 0), 1.0, 0));
    EXPECT_EQ(picture.GetDib()[40], 0) << "a fade of 1.0 changes nothing, black included";

    const std::vector<BYTE> jpeg = AsBytes(EncodeJpeg(4, 3, 3, JCS_RGB, SolidSamples(4, 3, {10, 200, 30})));
    ASSERT_TRUE(picture.LoadFromMemory(jpeg.data(), jpeg.size(), 0, 0, 1.0, RGB(255, 0, 0), 1.0, 0));
    EXPECT_EQ(picture.GetPixelSize(), CSize(4, 3));
    EXPECT_FALSE(picture.IsTwoColour());
    EXPECT_EQ(picture.GetSize(300, 300), CSize(4, 3)) << "no resolution: its pixels";

    // These bytes start like no known picture. The failed load also drops the JPEG loaded before
    // it, leaving the object empty.
    const std::vector<BYTE> nothing(200, 0x5A);
    EXPECT_FALSE(picture.LoadFromMemory(nothing.data(), nothing.size(), 0, 0, 1.0, RGB(255, 0, 0), 1.0, 0));
    EXPECT_FALSE(picture.IsLoaded());
}

TEST_F(PictureObjectFiles, PreferredFolderWinsAndContentDecides)
{
    // One is an inch wide and the other two, so the width alone tells which of the two files of
    // the same name was loaded.
    const std::vector<BYTE> tall = MakeEnhMetafile(2540, 5080), wide = MakeEnhMetafile(5080, 2540);
    WriteFile(m_root / "program" / "logo.emf", tall);
    WriteFile(m_root / "preferred" / "logo.emf", wide);
    CPictureObject picture;
    ASSERT_TRUE(picture.Load("logo.emf", 0, 0, 1.0, 0, 1, -1, RGB(0, 0, 0), 1.0, 0));
    EXPECT_DOUBLE_EQ(picture.GetWidthInches(), 2.0) << "the preferred folder's";
    // A full path is taken as it stands, without the preferred folder coming first.
    ASSERT_TRUE(picture.Load(CString::FromUtf8((m_root / "program" / "logo.emf").string()), 0, 0, 1.0, 0, 1,
                             -1, 0, 1.0, 0));
    EXPECT_DOUBLE_EQ(picture.GetWidthInches(), 1.0);

    // JPEG data under a .bmp name: the loader goes by the content and not by the extension.
    WriteFile(m_root / "program" / "photo.bmp",
              AsBytes(EncodeJpeg(5, 2, 3, JCS_RGB, SolidSamples(5, 2, {1, 2, 3}))));
    ASSERT_TRUE(picture.Load("photo.bmp", 0, 0, 1.0, 0, 1, -1, 0, 1.0, 0));
    EXPECT_EQ(picture.GetPixelSize(), CSize(5, 2));
    // A ready-made form names a picture in a sub-folder of the program's with backslashes.
    std::filesystem::create_directories(m_root / "program" / "SamplePictures");
    // This one is 4 pixels wide where its namesake in the program folder is 5, so the size shows
    // that the sub-folder was used.
    WriteFile(m_root / "program" / "SamplePictures" / "photo.bmp",
              AsBytes(EncodeJpeg(4, 2, 3, JCS_RGB, SolidSamples(4, 2, {1, 2, 3}))));
    ASSERT_TRUE(picture.Load("SamplePictures\\photo.bmp", 0, 0, 1.0, 0, 1, -1, 0, 1.0, 0));
    EXPECT_EQ(picture.GetPixelSize(), CSize(4, 2));
    // A name found in neither folder and an empty name both fail.
    EXPECT_FALSE(picture.Load("missing.bmp", 0, 0, 1.0, 0, 1, -1, 0, 1.0, 0));
    EXPECT_FALSE(picture.Load("", 0, 0, 1.0, 0, 1, -1, 0, 1.0, 0));
}

// Picture folders and pictures named with Western European letters are found as plain ones, a name
// in a sub-folder with backslashes too; a companion name keeps its letters.
TEST_F(PictureObjectFiles, NamesOfTheProgramsLettersAreFoundInThePictureFolders)
{
    // The names on disk are UTF-8, while the program's own strings below hold one byte a letter:
    // \xFC is the ü written here as \xC3\xBC. A lookup has to convert between them.
    const std::filesystem::path preferred = m_root / "Bilder f\xC3\xBCr Zo\xC3\xA9";
    std::filesystem::create_directories(preferred / "K\xC3\xBCken");
    DefaultPictureFolder = CString::FromUtf8(preferred.string());
    WriteFile(preferred / "Caf\xC3\xA9.emf", MakeEnhMetafile(5080, 2540));
    WriteFile(preferred / "K\xC3\xBCken" / "Gr\xC3\xBC\xC3\x9F.emf", MakeEnhMetafile(2540, 2540));
    CPictureObject picture;
    ASSERT_TRUE(picture.Load("Caf\xE9.emf", 0, 0, 1.0, 0, 1, -1, 0, 1.0, 0));
    EXPECT_DOUBLE_EQ(picture.GetWidthInches(), 2.0);
    // This picture is one inch wide and the one before it two, so a stale picture would not pass.
    ASSERT_TRUE(picture.Load("K\xFCken\\Gr\xFC\xDF.emf", 0, 0, 1.0, 0, 1, -1, 0, 1.0, 0));
    EXPECT_DOUBLE_EQ(picture.GetWidthInches(), 1.0);
    CString companion = "K\xFCken/Caf\xE9.JPEG";
    MakeCompanionFileName(companion);
    EXPECT_EQ(companion, CString("K\xFCken/Caf\xE9.pvg"));
}

TEST_F(PictureObjectFiles, SealedPicturesLoadByContentOrFail)
{
    // The extension is known in capitals too, and the kind of picture comes from the unsealed
    // content, since the name says nothing about it.
    WriteFile(m_root / "preferred" / "frame.PVG", Sealed(MakeEnhMetafile(2540, 2540)));
    CPictureObject picture;
    ASSERT_TRUE(picture.Load("frame.PVG", 0, 0, 1.0, 0, 1, -1, 0, 1.0, 0));
    EXPECT_TRUE(picture.GetEnhMetafile().IsLoaded());

    // A plain metafile named as a sealed file fails: no other loader is tried.
    WriteFile(m_root / "preferred" / "plain.pvg", MakeEnhMetafile(2540, 2540));
    EXPECT_FALSE(picture.Load("plain.pvg", 0, 0, 1.0, 0, 1, -1, 0, 1.0, 0));
    EXPECT_FALSE(picture.IsLoaded());
    std::vector<BYTE> damaged = Sealed(MakeEnhMetafile(2540, 2540));
    // One flipped bit in the last byte, with the length unchanged, is enough to make the load
    // fail.
    damaged.back() ^= 0x40;
    WriteFile(m_root / "preferred" / "damaged.pvg", damaged);
    EXPECT_FALSE(picture.Load("damaged.pvg", 0, 0, 1.0, 0, 1, -1, 0, 1.0, 0));
}

// A PDF page is asked of the installed source with the load's arguments, the relative name found in the
// picture folders, and sized by the resolution the source gives; the page is taken as it comes, never
// inked or faded again. Without a source, or for no page, a PDF gives no picture.
TEST_F(PictureObjectFiles, APdfPageComesFromTheSourceAsItIsRendered)
{
    // The file must exist to be found in the picture folders, but a bare header line will do,
    // because the source below supplies the page.
    WriteFile(m_root / "preferred" / "crest.pdf", AsBytes("%PDF-1.4\n"));
    CPictureObject picture;
    EXPECT_FALSE(picture.Load("crest.pdf", 100, 100, 1.0, 0, 1, 1, 0, 1.0, 0)) << "no source";
    CPdfPagePictureRequest asked;
    // The source is kept program-wide and holds a reference to the local variable asked, so it is
    // taken out again at the end of the test.
    SetPdfPagePictureSource([&asked](const CPdfPagePictureRequest& request, CPdfPagePicture& page) {
        asked = request;
        const std::vector<BYTE> bmp = AsBytes(TwoColourBmp().Bytes());
        page.m_bmpFile = bmp;
        // Unlike the resolution asked for, so the sizes below show which of the two the picture
        // goes by.
        page.m_resolution = CSize(50, 25);
        return TRUE;
    });
    // The two resolutions differ, so arguments passed on in the wrong order would show in the
    // request.
    ASSERT_TRUE(picture.Load("crest.pdf", 100, 120, 1.5, 8, 1, 1, RGB(255, 0, 0), 0.5, 1));
    EXPECT_EQ(asked.m_strPath, CString::FromUtf8((m_root / "preferred" / "crest.pdf").string()));
    EXPECT_EQ(asked.m_nPage, 1);
    EXPECT_EQ(asked.m_nResolutionX, 100);
    EXPECT_EQ(asked.m_nResolutionY, 120);
    EXPECT_DOUBLE_EQ(asked.m_scale, 1.5);
    EXPECT_EQ(asked.m_nBitsPerPixel, 8);
    EXPECT_EQ(asked.m_inkColour, RGB(255, 0, 0));
    EXPECT_DOUBLE_EQ(asked.m_fade, 0.5);
    // The page is 2 by 2 pixels at 50 by 25 dpi: at 100 dpi that is 2 * 100 / 50 = 4 across and 2
    // * 100 / 25 = 8 down.
    EXPECT_EQ(picture.GetSize(100, 100), CSize(4, 8));
    EXPECT_EQ(picture.GetDib()[40], 0) << "black not inked a second time";
    EXPECT_TRUE(picture.GetMakeMask());
    // The source is still installed here, but a page of -1 keeps the load from using it, and the
    // header line alone is no picture.
    EXPECT_FALSE(picture.Load("crest.pdf", 100, 100, 1.0, 0, 1, -1, 0, 1.0, 0)) << "no page: read as it is";
    SetPdfPagePictureSource(nullptr);
}
