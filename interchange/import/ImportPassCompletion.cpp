// Which values of the current import record are completed, for which links, and where the
// registering body names come from.

#include "interchange/import/ImportLinkTargets.h"
#include "interchange/import/ImportOptions.h"
#include "interchange/import/ImportPass.h"
#include "interchange/import/ImportSession.h"
#include "interchange/import/ImportTranslations.h"
#include "lookupfiles/LookupDatabase.h"
#include "records/breedstitles/BreedDatabase.h"
#include "records/breedstitles/TitleDatabase.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/DocumentNamedLists.h"
#include "store/namedlists/NamedItemType.h"
#include "store/registers/Register.h"

namespace {

// Completes the current import record's values before they are used further, working on m_values
// in place. A record bound for a lookup database takes a short path that completes only its own
// breed or titles; other records have registries, breed and titles completed for each link to an
// animal and for the record itself. Text matched to a lookup key only by likeness is gathered on
// the way and reported through the session's value notes.
constexpr int kAnimalTypeIndex = 1;

void ReadRegisteringBodyNames(CRegistersDocument& document, CStringArray& names)
{
    // The count is tested before the index is used, and the cast gives null for a list of another
    // kind; either way names stays as it was.
    auto* collection = document.GetItemTypeCount() > kRegisteringBodiesList
                           ? dynamic_cast<CNamedListCollection*>(document.GetItemType(kRegisteringBodiesList))
                           : nullptr;
    if (!collection) return;
    POSITION pos = collection->GetList().m_items.GetStartPosition();
    while (pos) {
        CString name, text;
        collection->GetList().m_items.GetNextAssoc(pos, name, text);
        names.Add(name);
    }
}

} // namespace

void CImportPass::CompleteValues(std::vector<CImportNewTitle>& unknown)
{
    if (!m_pCurrentRegister) return;
    CImportTitleSource& titles = GetImportTitleSource();
    const CImportOptions& options = m_session.GetOptions();
    CImportBreedSource& breeds = GetImportBreedSource();
    std::vector<CImportUntranslated> untranslated;
    if (CLookupDatabase* lookup = CLookupDatabase::OfRegister(*m_pCurrentRegister)) {
        // Link 0 means the record's own values, not those of a linked animal.
        if (dynamic_cast<CBreedDatabase*>(lookup)) CompleteBreed(m_values, 0, options, breeds, &untranslated);
        NoteUntranslated(untranslated);
        // A title imported into the titles database is the record itself, never one to add besides.
        if (dynamic_cast<CTitleDatabase*>(lookup)) CompleteTitles(m_values, 0, titles, nullptr);
        return;
    }
    if (!m_bRegisteringBodiesRead) {
        ReadRegisteringBodyNames(m_session.GetDocument(), m_registeringBodyNames);
        // Set even when no names were found, so an empty or absent list is not looked up again for
        // every record.
        m_bRegisteringBodiesRead = TRUE;
    }
    std::vector<int> animalLinks;
    for (int linkId : m_values.GetLinkIds()) {
        const CRegister* target = GetLinkTargetRegister(*m_pCurrentRegister, linkId);
        if (target && target->GetTypeIndex() == kAnimalTypeIndex) animalLinks.push_back(linkId);
    }
    // Added last, so the record's own values follow its links: animal links 12 and 15 give the
    // passes 12, 15, 0, and a record without such links still gets one.
    animalLinks.push_back(0);
    for (int linkId : animalLinks) {
        DetectRegistries(m_values, linkId, options, m_registeringBodyNames);
        CompleteBreed(m_values, linkId, options, breeds, &untranslated);
        const size_t noted = unknown.size();
        CompleteTitles(m_values, linkId, titles, options.m_bAddNewTitles == 1 ? &unknown : nullptr);
        // The size comparison keeps an entry from an earlier link from being removed when this
        // link added none.
        if (unknown.size() > noted && !KeepsNewTitleApart(linkId, unknown.back())) unknown.pop_back();
    }
    NoteUntranslated(untranslated);
}

void CImportPass::NoteUntranslated(const std::vector<CImportUntranslated>& untranslated)
{
    for (const CImportUntranslated& value : untranslated)
        if (m_untranslatedNoted.insert({m_nRecordNumber, value.m_strFileText}).second)
            m_session.m_valueNotes.NoteBeside(CImportValueNotes::kLookupKeyReadsAlike,
                                              m_session.GetOptions().m_strLookupTableFile, m_nRecordNumber,
                                              value.m_strFileText, value.m_strTableKey);
}
