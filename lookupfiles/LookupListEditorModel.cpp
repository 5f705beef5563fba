/*
 * Works out the list editor's command states and texts from values passed in, without keeping
 * anything between calls. Command states depend only on the LookupEditorState the dialog fills in,
 * so it must be filled afresh whenever the selection, sort or default record changes. Titles,
 * questions and menu texts are string resources into which two small helpers format the database's
 * names. MoveFormerDeleteAnswer stands apart: it is called for its effect on the remembered prompt
 * answers.
 */
#include "lookupfiles/LookupListEditorModel.h"

#include "lookupfiles/LookupDatabase.h"
#include "persist/PromptAnswers.h"
#include "resources/lookup_editor.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"

namespace {

// The resource must hold exactly one string placeholder. Format takes variable arguments, so the
// CString is cast to a plain character pointer.
CString FormatWithName(UINT formatId, const CString& name)
{
    CString text;
    text.Format(LoadedString(formatId), LPCTSTR(name));
    return text;
}

// The placeholders are filled in argument order, so the resource text must name the two things in
// the order the caller passes them.
CString FormatWithTwo(UINT formatId, const CString& first, const CString& second)
{
    CString text;
    text.Format(LoadedString(formatId), LPCTSTR(first), LPCTSTR(second));
    return text;
}

} // namespace

BOOL IsLookupEditorCommandEnabled(UINT command, const LookupEditorState& state)
{
    // The field-list items are a range of ids, one per value-list field, so they are tested by
    // bounds before the switch, which handles single commands.
    if (command >= ID_LOOKUP_FIELD_LIST_FIRST && command <= ID_LOOKUP_FIELD_LIST_LAST)
        return state.fieldLists;
    switch (command) {
    case IDC_LOOKUP_ADD:
    case IDC_LOOKUP_ADVANCED:
    case ID_LOOKUP_NEW:
    case ID_LOOKUP_ADD_STANDARD:
        return TRUE;
    case IDC_LOOKUP_FIELD_LISTS:
        return state.fieldLists;
    case ID_LOOKUP_IMPORT_TEXT:
        return state.textImportAvailable;
    case ID_LOOKUP_IMPORT_LAYOUTS:
        // Layouts need both the installed import and a current record, while the plain text import
        // also works in an empty list.
        return state.textImportAvailable && state.recordSelected;
    case ID_LOOKUP_DUPLICATE:
    case IDC_LOOKUP_UPDATE:
    case IDC_LOOKUP_DELETE:
    case IDC_LOOKUP_FIND:
    case ID_LOOKUP_FIND_REPLACE:
    case ID_LOOKUP_CHANGE_CASE:
    case ID_LOOKUP_TRANSFER_FIELD:
    case ID_LOOKUP_DELETE_ALL:
    case ID_LOOKUP_SET_DEFAULT:
        return state.recordSelected;
    case ID_LOOKUP_SELECTOR_LIST:
        return state.selectorListAvailable && state.recordSelected;
    case IDC_LOOKUP_FIND_NEXT:
        return state.recordSelected && state.findActive;
    case ID_LOOKUP_SET_NO_DEFAULT:
        return state.hasDefaultRecord;
    // A command added to the editor stays disabled until it gets a case above.
    default:
        return FALSE;
    }
}

CString LookupNewRecordTitle(const CLookupDatabase& db)
{
    return FormatWithName(IDS_LOOKUP_NEW_TITLE, db.GetSingularTitle());
}

CString LookupDuplicateRecordTitle(const CLookupDatabase& db, const CString& templateTitle)
{
    return FormatWithTwo(IDS_LOOKUP_BASED_ON, db.GetSingularTitle(), templateTitle);
}

CString LookupUpdateRecordTitle(const CLookupDatabase& db)
{
    return FormatWithName(IDS_LOOKUP_DETAILS_TITLE, db.GetSingularTitle());
}

CString LookupNewRecordFailure(const CLookupDatabase& db, const CString& reason)
{
    return FormatWithTwo(IDS_LOOKUP_NEW_FAILED, db.GetSingularName(), reason);
}

CString LookupDuplicateFailure(const CLookupDatabase& db, const CString& reason)
{
    return FormatWithTwo(IDS_LOOKUP_DUPLICATE_FAILED, db.GetSingularName(), reason);
}

CString LookupDeleteQuestion(const CLookupDatabase& db, const CString& recordTitle)
{
    return FormatWithTwo(IDS_LOOKUP_CONFIRM_DELETE, db.GetSingularName(), recordTitle);
}

// For the singular name "breed" the old name is "PromptConfirmDelete-breed". A database without a
// delete prompt has nowhere to move the answer to, so nothing is done.
void MoveFormerDeleteAnswer(const CLookupDatabase& db)
{
    if (db.GetDeletePromptName().IsEmpty()) return;
    MovePromptAnswer("PromptConfirmDelete-" + db.GetSingularName(), db.GetDeletePromptName());
}

CString LookupDeleteAllQuestion(const CLookupDatabase& db)
{
    return FormatWithName(IDS_LOOKUP_CONFIRM_DELETE_ALL, db.GetPluralName());
}

// Any other command gives an empty text. Adding standard records uses the plural title because it
// can bring in several at once.
CString LookupAddMenuText(const CLookupDatabase& db, UINT command)
{
    switch (command) {
    case ID_LOOKUP_NEW:
        return FormatWithName(IDS_LOOKUP_MENU_NEW, db.GetSingularTitle());
    case ID_LOOKUP_DUPLICATE:
        return FormatWithName(IDS_LOOKUP_MENU_DUPLICATE, db.GetSingularTitle());
    case ID_LOOKUP_ADD_STANDARD:
        return FormatWithName(IDS_LOOKUP_MENU_ADD_STANDARD, db.GetPluralTitle());
    default:
        return CString();
    }
}

CString LookupSetDefaultMenuText(CLookupDatabase& db)
{
    const int r = db.GetDefaultRecord();
    // The register is asked for a name only when there is a default record, since kNoRecord does
    // not number one.
    const CString name = r == CLookupDatabase::kNoRecord ? LoadedString(IDS_LOOKUP_NO_DEFAULT_NAME)
                                                         : db.GetLookupRegister().GetRecordName(r);
    return FormatWithName(IDS_LOOKUP_SET_DEFAULT, name);
}

CString LookupFieldListMenuText(const CLookupDatabase& db, int fieldId)
{
    return db.GetLookupRegister().GetFieldColumnLabel(fieldId);
}

CString FormatLookupRecordDetails(CRegister& reg, int r)
{
    // The record may have gone since the list was drawn, so its number is checked before it is
    // fetched.
    if (r == CLookupDatabase::kNoRecord || !reg.HasRecord(r) || !reg.GetSchema()) return CString();
    CRecordPtr record(&reg, r);
    if (!record.Get()) return CString();
    CString details;
    for (DWORD id : reg.GetSchema()->m_columnFields) {
        const CString text = record->GetFieldText(int(id), CFieldType::kCurrentValues);
        if (text.IsEmpty()) continue;
        // The line break goes in front of each line but the first, so fields without a text leave
        // no blank lines. Texts "Angus", "" and "UK" under the labels Breed, Code and Country give
        // "Breed: Angus", a line break and "Country: UK".
        if (!details.IsEmpty()) details += "\r\n";
        details += reg.GetFieldColumnLabel(int(id)) + ": " + text;
    }
    return details;
}
