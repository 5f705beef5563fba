// The registration form in the form view: on screen the value asked at print time is a pink "?" and the
// hidden item shows nothing; while the form is designed every item is tinted (the hidden one pink) and
// outlined. Pictures of both are saved for the eye.

#include "forms/designer/gui/DocFormWnd.h"
#include "forms/render/gui/windows/FormSelectorWnd.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/NamedItemType.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/registers/FormListType.h"
#include "store/schema/FormType.h"
#include "tests/merge/gui/RegistrationForm.h"
#include "tests/support/ModalDialogs.h"
#include "tests/ui/views/ViewTestFrame.h"
#include "ui/lists/gui/RecordListWnd.h"
#include "platform/gui/QtText.h"
#include "store/registers/Register.h"

#include <QImage>

#include <gtest/gtest.h>

// Named, so that its helpers meet no other test file's in a batch.
namespace merge_form_view {

// Makes OnDraw public, so that the test can draw the window into a bitmap of its own without
// waiting for a paint message.
class CDrawnFormWnd : public CDocFormWnd
{
public:
    using CDocFormWnd::OnDraw;
};

// A document whose register holds two records and the form to show. The maker of named lists must
// be installed before one is constructed, since the constructor fills such lists.
class CViewDatabase : public CDatabaseDocument
{
public:
    CViewDatabase()
    {
        m_register.Attach(GetRegisterTable(), TestRegisterSchema());
        PrinterPaperListOf(&m_register)
            ->m_items.SetAt(CDocForm::kDefaultPrinterPaper, CPrinterPaperConfig().ToText());
        FillTestRegister(m_register, 2);
        // The test opens the form by this same name, so the two must change together.
        m_register.GetFormListType(kFormKindDocument)
            .SetItem("Registration", registration_form::RegistrationForm(), -1);
    }
    CRegister m_register;
};

int CountColour(const QImage& image, QRgb colour)
{
    int count = 0;
    // The alpha byte is masked off on both sides, so only red, green and blue are compared.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    return count;
}

// Reddish pixels of the pink placeholder and its anti-aliased edge.
int CountPinkInk(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // White fails on green and so does the light yellow tint (255, 255, 224). The pink
            // tint of a hidden item (255, 192, 203) would pass, so this count only suits a picture
            // drawn outside design mode.
            count += qRed(pixel) == 255 && qGreen(pixel) < 250 && qBlue(pixel) < 250 ? 1 : 0;
        }
    return count;
}

} // namespace merge_form_view

TEST(MergeFormView, ScreenShowsPlaceholdersAndDesignTintsEveryItemTheHiddenOnePink)
{
    using namespace merge_form_view;
    registration_form::CInstalledMergeBoxes installed;
    // Kept to be put back after the inner block, when the database that uses the installed maker
    // is already gone.
    const CDocumentCollection::Maker previousMaker = InstallNamedListCollections();
    {
        CViewDatabase database;
        CViewTestFrame frame;
        auto* window = new CDrawnFormWnd;
        ASSERT_TRUE(window->CreateEx(0, RegisterFormWindowClass(), "docform", WS_CHILD | WS_VISIBLE,
                                     CRect(0, 0, 600, 800), frame.Get(), 5));
        window->SetFormName("Registration", FALSE);
        window->SetRecord(&database.m_register, 1);
        // Shows that the form was found by its name and read; the page and the drawing below
        // depend on it.
        ASSERT_NE(nullptr, window->GetForm());
        const CRect page = window->GetPageRect(0);
        // Draws the window's present state on a fresh white bitmap, 20 pixels larger than the
        // page's right and bottom edges. It is called twice, so the two pictures differ only by
        // design mode.
        auto draw = [&] {
            CDC memory;
            CBitmap bitmap;
            EXPECT_TRUE(memory.CreateCompatibleDC(nullptr));
            EXPECT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, page.right + 20, page.bottom + 20));
            CBitmap* previous = memory.SelectObject(&bitmap);
            memory.FillSolidRect(0, 0, page.right + 20, page.bottom + 20, RGB(255, 255, 255));
            window->OnDraw(&memory);
            // The bitmap must be out of the device context before both are destroyed on return.
            memory.SelectObject(previous);
            return bitmap.GetQImage().convertToFormat(QImage::Format_RGB32);
        };

        const QImage shown = draw();
        EXPECT_GT(CountPinkInk(shown), 0) << "the date asked at print time";
        EXPECT_EQ(0, CountColour(shown, qRgb(255, 255, 224))) << "no tint outside design mode";
        EXPECT_EQ(0, CountColour(shown, qRgb(0, 128, 128)));

        // The query is global, so it is set for this one drawing and cleared before any check. The
        // lambda uses EXPECT, which doesn't leave the test, so the clearing is reached even if a
        // step in it fails.
        SetFormDesignModeQuery([] { return BOOL(TRUE); });
        const QImage designed = draw();
        SetFormDesignModeQuery(nullptr);
        // Lower bounds, not exact counts, as text and outlines cover part of the tint.
        EXPECT_GT(CountColour(designed, qRgb(255, 255, 224)), 1000) << "the items tinted";
        EXPECT_GT(CountColour(designed, qRgb(255, 192, 203)), 100) << "the hidden item tinted pink";
        EXPECT_GT(CountColour(designed, qRgb(0, 128, 128)), 100) << "the outlines";
        const CString shots = ShotFolder();
        if (!shots.IsEmpty()) {
            shown.save(ToQString(shots) + "/merge-form-view.png");
            designed.save(ToQString(shots) + "/merge-form-view-design.png");
        }
        // The window is destroyed and deleted by hand while its parent frame and the register it
        // shows still exist; both go at the end of this block.
        window->DestroyWindow();
        delete window;
    }
    CDocumentCollection::SetMaker(previousMaker);
}
