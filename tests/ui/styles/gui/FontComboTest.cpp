// The font combo: which faces it lists, and the face it selects and saves.

#include "ui/styles/gui/FontCombo.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/SystemColours.h"
#include "ui/styles/gui/FontFaces.h"

#include <gtest/gtest.h>

namespace {

// Checks the font list against a fixed set of faces supplied through SetFontFaceSource, so the
// results do not depend on the fonts installed. The fixture sets that source before creating the
// dialog, and Exchange then loads a face into the combo and saves the selection back. The tests
// compare the saved face and the item count. A last test creates a combo directly, without the
// data exchange.
constexpr int kFaceCombo = 40371;

std::vector<CFontFace> SampleFaces()
{
    // The names are out of order on purpose. Symbolic and Bitmapped each fail one filter, which
    // leaves Alpha Mono, Mid Serif and Zeta Sans; Alpha Mono is the single fixed-pitch face.
    std::vector<CFontFace> faces(5);
    faces[0].m_strName = "Zeta Sans";
    faces[1].m_strName = "Symbolic";
    faces[1].m_bAnsi = FALSE;
    faces[2].m_strName = "Bitmapped";
    faces[2].m_bScalable = FALSE;
    faces[3].m_strName = "Alpha Mono";
    faces[3].m_bFixedPitch = TRUE;
    faces[4].m_strName = "Mid Serif";
    return faces;
}

std::vector<CFontFace> NoFaces()
{
    return {};
}

class FontCombo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RefreshSystemColours();
        SetFontFaceSource(&SampleFaces);
        ASSERT_TRUE(m_dialog.CreateIndirect(MakeTemplate(
            WS_POPUP | WS_CAPTION | WS_VISIBLE, 160, 90, "Font",
            {TemplateItem(0x85, kFaceCombo,
                          CBS_DROPDOWNLIST | CBS_SORT | CBS_HASSTRINGS | CBS_OWNERDRAWVARIABLE | WS_VSCROLL,
                          5, 5, 120, 80)})));
    }
    void TearDown() override
    {
        // The source is shared by font combos, so it must not stay set to the sample faces after
        // the test.
        SetFontFaceSource(nullptr);
        m_dialog.DestroyWindow();
    }
    CString Exchange(CString face, BOOL fixedOnly)
    {
        CDataExchange load(&m_dialog, FALSE);
        DDX_FontCombo(&load, kFaceCombo, m_combo, face, fixedOnly);
        // A marker that no face bears: it tells a save that wrote nothing from one that wrote an
        // empty name.
        CString saved = "unchanged";
        CDataExchange save(&m_dialog, TRUE);
        DDX_FontCombo(&save, kFaceCombo, m_combo, saved, fixedOnly);
        return saved;
    }

    CDialog m_dialog;
    CFontCombo m_combo;
};

TEST_F(FontCombo, ListsScalableCodePageFacesInOrderAndFallsBackToTheFirst)
{
    EXPECT_STREQ(Exchange("Mid Serif", FALSE), "Mid Serif");
    ASSERT_EQ(m_combo.GetCount(), 3) << "no symbol or bitmap faces";
    CString first;
    m_combo.GetLBText(0, first);
    EXPECT_STREQ(first, "Alpha Mono");
    // A face not in the list selects the first item, so saving gives a different name from the one
    // loaded.
    EXPECT_STREQ(Exchange("Not Installed", FALSE), "Alpha Mono");
    // An index beyond the three items also falls back to 0.
    EXPECT_EQ(m_combo.GetFontIndex(99), 0);
    m_combo.ShowDropDown(TRUE);
    PumpPending();
    SaveShot(&m_dialog, "font_combo");
    m_combo.ShowDropDown(FALSE);
}

TEST_F(FontCombo, FixedPitchOnlyAndNoFonts)
{
    // Zeta Sans is listed but not fixed-pitch, so the filter drops it and the fallback picks the
    // one item left.
    EXPECT_STREQ(Exchange("Zeta Sans", TRUE), "Alpha Mono");
    EXPECT_EQ(m_combo.GetCount(), 1);

    SetFontFaceSource(&NoFaces);
    // Changing the source does not alter a list already filled; Fill reads the faces again.
    m_combo.Fill();
    EXPECT_EQ(m_combo.GetCount(), 0);
    // With no items there is no first face to fall back on, and the save writes an empty name.
    EXPECT_STREQ(Exchange("Zeta Sans", FALSE), "");
}

TEST_F(FontCombo, AComboMadeAtRunTimeListsTheFacesAtOnce)
{
    CFontCombo combo;
    // Set before Create, because Create already fills the list and the flag decides what goes in.
    combo.m_bFixedPitchOnly = TRUE;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | CBS_SORT | CBS_HASSTRINGS | CBS_OWNERDRAWVARIABLE | WS_CHILD,
                             CRect(5, 40, 120, 140), &m_dialog, kFaceCombo + 1));
    ASSERT_EQ(combo.GetCount(), 1);
    // Filling selects nothing: the list has an item, yet the selected face stays empty until
    // SetCurSel.
    EXPECT_STREQ(combo.GetSelectedFace(), "");
    combo.SetCurSel(0);
    EXPECT_STREQ(combo.GetSelectedFace(), "Alpha Mono");
    combo.DestroyWindow();
}

} // namespace
