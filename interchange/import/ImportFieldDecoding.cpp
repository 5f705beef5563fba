// Decoding imported text into field values, with the field error dialog; the fields an import may
// set; the check of the target fields an options dialog chooses.

#include "interchange/import/ImportFieldDecoding.h"

#include "interchange/import/CompositeValueType.h"
#include "interchange/import/ImportFileText.h"
#include "interchange/import/ImportLinkTargets.h"
#include "interchange/import/ImportPass.h"
#include "interchange/import/ImportQuestions.h"
#include "interchange/import/ImportSession.h"
#include "interchange/import/ImportTranslations.h"
#include "persist/IdArray.h"
#include "persist/ObjectOwnerArray.h"
#include "resources/imports.h"
#include "store/registers/Register.h"
#include "store/schema/AdminFieldIds.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"

#include <memory>
#include <vector>

namespace {

constexpr int kHistoryFieldId = 463;
// GetImportableFields strikes these only after its three lists are merged, so one that is also a
// computed or required field is dropped as well.
constexpr int kNeverImported[] = {admin_fields::kDateCreated, admin_fields::kTimeCreated,
                                  admin_fields::kDateUpdated, admin_fields::kTimeUpdated, kHistoryFieldId};

// Keeps the order of first mention: a field named by several schema lists stays at its first place
// and is not listed twice.
void AddIfAbsent(CIdArray& ids, int id)
{
    if (ids.Find(id) < 0) ids.Add(DWORD(id));
}

} // namespace

CString GetImportFieldName(const CRegister& reg, int fieldId, int linkedFieldId, BOOL columnLabels)
{
    const auto label = columnLabels ? &CRegister::GetFieldColumnLabel : &CRegister::GetFieldLabel;
    CString name = (reg.*label)(fieldId);
    if (linkedFieldId != 0)
        if (const CRegister* target = GetLinkTargetRegister(reg, fieldId))
            name += ", " + (target->*label)(linkedFieldId);
    return name;
}

BOOL DecodeImportField(CImportSession& session, const CImportFieldItem& item, LPCTSTR text, int& cancel,
                       LPCTSTR label, const CImportFileText* file, EImportLettersNote note)
{
    if (item.m_nTargetFieldId == kIgnoreFieldId || !item.m_pValueType) return TRUE;
    CRegister* reg = session.GetRegister();
    if (!reg) return TRUE;
    // A value for a linked record is decoded by the schema of that record's register, though it is
    // added under the register being imported, with the link's field id to tell where it belongs;
    // 0 means the record itself.
    CRegister* target = item.m_nLinkedFieldId != 0 ? GetLinkTargetRegister(*reg, item.m_nTargetFieldId) : reg;
    if (!target) return TRUE;
    const int linkId = item.m_nLinkedFieldId != 0 ? item.m_nTargetFieldId : 0;
    // A line break some programs write inside a field.
    CString taken;
    if (text && strchr(text, kFieldLineBreak)) {
        // The question must be put to `target` with an id of its own schema, hence the linked
        // field's and not the link's.
        const int fieldId = item.m_nLinkedFieldId != 0 ? item.m_nLinkedFieldId : item.m_nTargetFieldId;
        taken = CString(WithFieldLineBreaks(text, target->GetSchema()->IsMultiLineField(fieldId) != FALSE));
        // From here on `text` points into `taken`, which is declared outside the block because
        // parsing, the notes and the dialog message still read it.
        text = taken;
    }
    CObjectOwnerArray values;
    const CString parameter = TranslatingParameter(session, *item.m_pValueType, *target->GetSchema(), text,
                                                   item.m_strParameter, file);
    const int count = item.m_pValueType->ParseText(*target->GetSchema(), text, parameter, values);
    if (count > 0) {
        // Each part of a composite column carries the part of the file's text it came from, though its
        // letters all came through: a titled name's titles are spelled as the titles database holds them.
        std::vector<CImportFileText> parts;
        if (const auto* composite = dynamic_cast<const CCompositeValueType*>(item.m_pValueType))
            parts = composite->GetPartFileTexts(values, text, file ? *file : CImportFileText());
        for (INT_PTR i = 0; i < values.GetSize(); ++i) {
            auto* value = static_cast<CFieldType*>(values.GetAt(i));
            if (!value) continue;
            // The slot is emptied before the value is handed over, so that the array no longer
            // owns it and does not delete it at the end of the function.
            values.SetAt(i, nullptr);
            // Parts are matched to values by index, so a null value skipped above shifts nothing;
            // a value past the last part goes with the whole column's text.
            session.AddFieldValue(reg, value, linkId, size_t(i) < parts.size() ? &parts[size_t(i)] : file);
        }
        if (file && !file->m_fit.IsExact() && note == EImportLettersNote::kHere)
            session.NoteLettersNotKept(*reg, item.m_nTargetFieldId, item.m_nLinkedFieldId, *file, text);
        return TRUE;
    }
    // `ask` serves twice: here it tells whether to show the dialog, and at the end whether the
    // answer was one that stops the automatic run.
    BOOL ask = !session.m_bAutomaticMode && !session.m_bIgnoreAllFieldErrors;
    CImportPass* pass = session.m_pProgress;
    if (!ask) {
        // A value left empty without a question would be lost without a word: the summary tells of it.
        session.NoteUnreadValue(*reg, item.m_nTargetFieldId, item.m_nLinkedFieldId, text);
    } else {
        CString message;
        message.Format(LoadedString(IDS_IMPORT_FIELD_ERROR),
                       LPCTSTR(GetImportFieldName(*reg, item.m_nTargetFieldId, item.m_nLinkedFieldId, TRUE)),
                       text);
        if (label) message = label + message;
        // The question names the record it is about, and the Importing window behind it shows that
        // record rather than the one it showed last.
        if (pass) message = pass->GetRecordNumberText() + ": " + message;
        session.ShowRecordBeingRead();
        const int choice = GetImportQuestions().AskFieldError(message, pass && pass->IsAddAllRunning());
        // Cancelling returns before the empty value is made, so the field gets nothing at all.
        if (choice == kFieldErrorCancelImport) {
            cancel = 1;
            return FALSE;
        }
        if (choice == kFieldErrorIgnoreOnce) ask = FALSE;
        if (choice == kFieldErrorIgnoreAll) {
            session.m_bIgnoreAllFieldErrors = TRUE;
            ask = FALSE;
        }
    }
    std::unique_ptr<CFieldType> empty(static_cast<CFieldType*>(item.m_pValueType->Clone()));
    if (empty) {
        // The field id belongs to the register that holds the value: the linked field for a linked
        // record, whose link goes separately as `linkId`.
        empty->m_nFieldId = item.m_nLinkedFieldId != 0 ? item.m_nLinkedFieldId : item.m_nTargetFieldId;
        empty->m_bEmpty = 1;
        session.AddFieldValue(reg, empty.release(), linkId);
    }
    // Still set only when the dialog was shown and its answer was none of the three handled above.
    if (ask) {
        if (pass) pass->StopAddAll();
        session.m_bAutomaticMode = FALSE;
    }
    return TRUE;
}

void GetImportableFields(CIdArray& ids, const CRegister& reg)
{
    const CRecordSchema& schema = *reg.GetSchema();
    ids.RemoveAll();
    for (INT_PTR i = 0; i < schema.m_storedFields.GetSize(); ++i) {
        const int id = int(schema.m_storedFields[i]);
        // Flags are looked up by field id, not by position in the list. A computed field skipped
        // here can still come in through the next list.
        if ((schema.m_fieldFlags[id] & (kFieldComputed | kFieldLinkCount)) == 0) ids.Add(DWORD(id));
    }
    for (INT_PTR i = 0; i < schema.m_computedFields.GetSize(); ++i)
        AddIfAbsent(ids, int(schema.m_computedFields[i]));
    for (INT_PTR i = 0; i < schema.m_requiredFields.GetSize(); ++i)
        AddIfAbsent(ids, int(schema.m_requiredFields[i]));
    // Runs from the end because RemoveAt moves later entries down: after removing index 3, the old
    // index 4 sits at 3, and it was already checked.
    for (INT_PTR i = ids.GetSize() - 1; i >= 0; --i) {
        const int id = int(ids[i]);
        BOOL never = (schema.m_fieldFlags[id] & kFieldHidden) != 0;
        for (const int excluded : kNeverImported)
            never = never || id == excluded;
        if (never) ids.RemoveAt(i);
    }
}

BOOL AddTargetField(CIdArray& chosen, int fieldId)
{
    if (fieldId == kIgnoreFieldId) return TRUE;
    // With 12 in `chosen`, a second 12 gives FALSE and leaves the list as it was.
    if (chosen.Find(fieldId) >= 0) return FALSE;
    chosen.Add(DWORD(fieldId));
    return TRUE;
}
