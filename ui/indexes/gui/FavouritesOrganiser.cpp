/*
 * Lets the user add, delete, rename and edit a register's favourites in a named-items dialog that
 * works on clones. Names and favourites are parallel lists: the name at a position belongs to the
 * favourite at the same position, and the hooks change both together. Criteria do not travel in
 * the item text but through m_buffer: PrepareItem loads a favourite into it, an item's FromText
 * reads it, ToText writes it, and the add, duplicate and update hooks copy it into the list. Each
 * hook therefore takes whatever was written to the buffer last.
 */
#include "ui/indexes/gui/FavouritesOrganiser.h"

#include "resources/index_editors.h"
#include "resources/named_lists.h"
#include "resources/search_wizard.h"
#include "ui/indexes/gui/SearchSheet.h"
#include "ui/indexes/gui/SelectionCriteriaEditor.h"
#include "store/registers/Register.h"
#include "store/registers/TransactionHost.h"

IMPLEMENT_DYNCREATE(CFavouriteSearchItem, CConfigItem)

namespace {

constexpr const char* kOrganiseFavouritesCaption = "~Organise~ %s";
// What an item's text stands for: its criteria are in the edit buffer.
constexpr const char* kPlaceholderText = "fred";

// The criteria of a tag search in the Search And Tag dialog; TRUE on OK.
BOOL EditTagSearch(CFavouriteSearch& criteria, CRegister& reg, CWnd* parent)
{
    CSelectionCriteriaDlg dialog(IDD_SEARCH_AND_TAG, parent);
    dialog.m_editor.m_pRegister = &reg;
    // The nested dialog edits a copy, so Cancel leaves the favourite's conditions untouched.
    dialog.m_editor.m_conditions.Assign(criteria.m_conditions);
    if (dialog.DoModal() != IDOK) return FALSE;
    criteria.m_conditions.Assign(dialog.m_editor.m_conditions);
    return TRUE;
}

// The criteria, sort order and columns of a search in the Search Parameters wizard; TRUE on Finish.
BOOL EditSearch(CFavouriteSearch& criteria, CRegister& reg, CWnd* parent)
{
    CSearchSheet sheet(IDS_SEARCH_PARAMETERS, 0, 0, 0, parent);
    sheet.m_pRegister = &reg;
    sheet.m_criteria.Assign(criteria.m_conditions);
    sheet.m_sortOrder.CopyFrom(criteria.m_sortKeys);
    sheet.m_columns.CloneFrom(criteria.m_columns);
    // Leaving here on Cancel keeps conditions, sort keys and columns consistent: all three are
    // copied back or none is.
    if (sheet.DoModal() != IDOK) return FALSE;
    criteria.m_conditions.Assign(sheet.m_criteria);
    criteria.m_sortKeys.CopyFrom(sheet.m_sortOrder);
    criteria.m_columns.CloneFrom(sheet.m_columns);
    return TRUE;
}

} // namespace

void CFavouriteSearchItem::Reset()
{
    m_criteria.Reset();
}

CString CFavouriteSearchItem::ToText() const
{
    // Although const, this call has a side effect: it overwrites the owner's buffer. Without an
    // owner the criteria go nowhere and the caller gets just the placeholder.
    if (m_pOwner) m_pOwner->m_buffer.Assign(m_criteria);
    return kPlaceholderText;
}

BOOL CFavouriteSearchItem::FromText(LPCTSTR)
{
    // The reset comes first so that an item without an owner ends up empty rather than with old
    // criteria.
    Reset();
    if (m_pOwner) m_criteria.Assign(m_pOwner->m_buffer);
    return TRUE;
}

BOOL CFavouriteSearchItem::Edit(CWnd* parent, LPCTSTR, BOOL, LPARAM context1, LPARAM)
{
    auto* reg = reinterpret_cast<CRegister*>(context1);
    if (!reg) return FALSE;
    // Any id other than the tag search's opens the wizard, including the initial -1.
    return m_nItemId == kTagSearchItemId ? EditTagSearch(m_criteria, *reg, parent)
                                         : EditSearch(m_criteria, *reg, parent);
}

CConfigObject* CFavouriteSearchItem::Clone() const
{
    auto* clone = new CFavouriteSearchItem;
    clone->m_nItemId = m_nItemId;
    // The owner is shared, not owned, so the clone's text goes through the same buffer.
    clone->m_pOwner = m_pOwner;
    clone->m_criteria.Assign(m_criteria);
    return clone;
}

BOOL CFavouriteSearchItem::IsEqual(const CConfigObject* other) const
{
    const auto* item = dynamic_cast<const CFavouriteSearchItem*>(other);
    return item && item->m_nItemId == m_nItemId && item->m_pOwner == m_pOwner &&
           item->m_criteria.IsEqual(&m_criteria);
}

COrganiseFavouritesDlg::COrganiseFavouritesDlg(CRegister& reg, BOOL tag, int maxCount, CWnd* pParent)
    : CNamedItemsDlg(reinterpret_cast<LPARAM>(&reg), IDD_CONFIGURE_ITEMS_NO_SUMMARY, pParent), m_bTag(tag)
{
    m_strSingular = GetFavouriteTitle(tag);
    m_strPlural = GetFavouritesTitle(tag);
    m_strButtonWord = GetSearchNoun(FALSE);
    m_nMaxCount = maxCount;
    m_pItemClass = RUNTIME_CLASS(CFavouriteSearchItem);
    m_strCaptionFormat = kOrganiseFavouritesCaption;
}

INT_PTR COrganiseFavouritesDlg::DoModal()
{
    // Both name collections are rebuilt from the favourites in list order, which sets up the
    // matching positions that FindName and FavouriteAt rely on.
    m_names.RemoveAll();
    m_items.RemoveAll();
    for (INT_PTR i = 0; i < m_favourites.GetSize(); ++i) {
        const CString name = FavouriteAt(int(i))->m_strName;
        m_names.Add(name);
        m_items.SetAt(name, kPlaceholderText);
    }
    const INT_PTR result = CNamedItemsDlg::DoModal();
    if (result != IDOK) return result;
    // Renames have touched m_names alone until now. From A, B, C, deleting B and renaming C to D
    // leaves the names A, D, and the second favourite takes D here.
    for (INT_PTR i = 0; i < m_favourites.GetSize(); ++i)
        FavouriteAt(int(i))->m_strName = i < m_names.GetSize() ? m_names[i] : CString();
    return result;
}

void COrganiseFavouritesDlg::OnItemObjectCreated()
{
    auto* item = dynamic_cast<CFavouriteSearchItem*>(GetItemObject());
    if (!item) return;
    // Items are made from their runtime class with no owner and id -1; without these two values
    // they could not reach the buffer or pick the right dialog.
    item->m_pOwner = this;
    item->m_nItemId = m_bTag ? CFavouriteSearchItem::kTagSearchItemId : CFavouriteSearchItem::kSearchItemId;
}

int COrganiseFavouritesDlg::FindName(LPCTSTR name) const
{
    for (INT_PTR i = 0; i < m_names.GetSize(); ++i) {
        if (m_names[i] == name) return int(i);
    }
    return -1;
}

CFavouriteSearch* COrganiseFavouritesDlg::FavouriteAt(int position) const
{
    return static_cast<CFavouriteSearch*>(m_favourites.GetAt(position));
}

void COrganiseFavouritesDlg::Append(LPCTSTR name)
{
    // The new favourite and its name both go to the end, so they share a position. The list owns
    // the object from here on.
    auto* favourite = new CFavouriteSearch;
    favourite->Assign(m_buffer);
    m_names.Add(name);
    m_favourites.Add(favourite);
}

void COrganiseFavouritesDlg::OnItemDeleted(LPCTSTR name)
{
    const int at = FindName(name);
    if (at < 0) return;
    // The object is freed first, then its slot and its name go. Deleting position 1 of 3 moves
    // position 2 down to 1 in both lists.
    delete FavouriteAt(at);
    m_favourites.RemoveAt(at);
    m_names.RemoveAt(at);
}

void COrganiseFavouritesDlg::OnItemDuplicated(LPCTSTR, LPCTSTR name)
{
    Append(name);
}

void COrganiseFavouritesDlg::OnItemAdded(LPCTSTR name)
{
    Append(name);
}

void COrganiseFavouritesDlg::OnItemUpdated(LPCTSTR name)
{
    // A name that is not in the list is ignored, as in the other hooks that look one up.
    if (const int at = FindName(name); at >= 0) FavouriteAt(at)->Assign(m_buffer);
}

void COrganiseFavouritesDlg::OnItemRenamed(LPCTSTR oldName, LPCTSTR newName)
{
    if (const int at = FindName(oldName); at >= 0) m_names[at] = newName;
}

void COrganiseFavouritesDlg::PrepareItem(LPCTSTR name)
{
    if (const int at = FindName(name); at >= 0) m_buffer.Assign(*FavouriteAt(at));
}

BOOL OrganiseFavourites(CRegister& reg, BOOL tag, CWnd* parent)
{
    CObjectOwnerArray& favourites = tag ? reg.m_favouriteTagSearches : reg.m_favouriteSearches;
    COrganiseFavouritesDlg dialog(reg, tag, COrganiseFavouritesDlg::kMaxFavourites, parent);
    // The dialog gets clones, and the register's own list is replaced after OK.
    dialog.m_favourites.CloneFrom(favourites);
    if (dialog.DoModal() != IDOK) return FALSE;
    favourites.CloneFrom(dialog.m_favourites);
    reg.m_bModified = TRUE;
    if (CTransactionHost* host = reg.GetTransactionHost()) host->SetModified();
    return TRUE;
}
