// The contacts' Custom Form wizard: its three elements and the layouts their rules allow, generated
// under the wait cursor.

#include "records/contacts/ContactFormElements.h"

#include "forms/model/FormBox.h"
#include "forms/text/DocumentFormWizard.h"
#include "persist/UiServices.h"
#include "records/contacts/ContactSchema.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

namespace {

// Counts the wait cursor's beginnings and endings.
class CCursorCount : public CUiServices
{
public:
    void BeginWaitCursor() override { ++m_begun; }
    void EndWaitCursor() override { ++m_ended; }
    int m_begun = 0;
    int m_ended = 0;
};

TEST(ContactFormElements, TheLogoOnlyHeadsTheLayoutsWhichAreMadeUnderTheWaitCursor)
{
    const auto* registered = dynamic_cast<const CDocumentFormWizard*>(
        ContactSchema().FindFormType(kFormKindDocument, "Custom Form"));
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->m_elements.GetSize(), 3);
    EXPECT_EQ(registered->m_partners, (std::vector<int>{0, 1, 2}));

    // Layouts are generated on a separate wizard, filled by the same function, so its load falls
    // between the two SetUiServices calls and the counts cover nothing else.
    CDocumentFormWizard wizard("Custom Form", CDocumentFormWizard::kKindNumber);
    AddContactFormElements(wizard);
    CCursorCount cursor;
    SetUiServices(&cursor);
    wizard.EnsureLoaded();
    // Uninstalled before the assertions: a failing ASSERT returns at once and would leave the
    // services pointing at a local that is gone.
    SetUiServices(nullptr);
    EXPECT_EQ(cursor.m_begun, 1);
    EXPECT_EQ(cursor.m_ended, 1);
    ASSERT_GT(wizard.GetEntryCount(), 0);
    for (POSITION pos = wizard.m_entryTexts.GetStartPosition(); pos;) {
        CString name, text;
        wizard.m_entryTexts.GetNextAssoc(pos, name, text);
        // Splits "Header-Logo+Text - Body-1 Box - Multipart Text" into the head "Header-Logo+Text"
        // and the rest. A name without the mark gives -1, which Left and Mid must not get.
        const int split = name.Find(" - Body-");
        ASSERT_GE(split, 0) << LPCTSTR(name);
        const CString head = name.Left(split), body = name.Mid(split);
        EXPECT_EQ(body.Find("Logo"), -1) << LPCTSTR(name);
        // The logo stands first in a head, and once.
        const int logo = head.Find("Logo");
        // "Header-" has 7 characters, so in "Header-Logo+Text" the logo must stand at 0 + 7. The
        // second search starts one past it and must find no other.
        EXPECT_TRUE(logo < 0 || (logo == head.Find("Header-") + 7 && head.Find("Logo", logo + 1) < 0))
            << LPCTSTR(name);
    }
    EXPECT_TRUE(wizard.HasEntry("Header-Logo+Text - Body-1 Box - Multipart Text"));
}

} // namespace
