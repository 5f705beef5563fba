#pragma once
// The organiser of a register's favourite searches or favourite tag searches: the Configure dialog of
// named items over a working list of favourites. The base dialog works on names; the hooks keep the
// list of favourites in step with them, and the items carry a favourite's criteria through one edit
// buffer. The register's list changes only when the caller copies the working list back after OK.

#include "persist/ConfigItem.h"
#include "persist/ObjectOwnerArray.h"
#include "store/indexes/FavouriteSearch.h"
#include "ui/config/gui/NamedItemsDlg.h"

class COrganiseFavouritesDlg;
class CRegister;

// One favourite while the organiser edits it: a tag search in the Search And Tag dialog, a search in
// the Search Parameters wizard.
class CFavouriteSearchItem : public CConfigItem
{
    DECLARE_DYNCREATE(CFavouriteSearchItem)
public:
    static constexpr int kSearchItemId = 88;
    static constexpr int kTagSearchItemId = 89;

    void Reset() override;
    // The text is a placeholder: the criteria go through the owner's edit buffer.
    CString ToText() const override;
    BOOL FromText(LPCTSTR text) override;
    CString GetDescription() const override { return CString(); }
    // `context1` is the register searched.
    BOOL Edit(CWnd* parent, LPCTSTR caption, BOOL isNew, LPARAM context1, LPARAM context2) override;
    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;

    int m_nItemId = -1;
    COrganiseFavouritesDlg* m_pOwner = nullptr;
    CFavouriteSearch m_criteria;
};

class COrganiseFavouritesDlg : public CNamedItemsDlg
{
public:
    static constexpr int kMaxFavourites = 30;

    // `tag`: the favourite tag searches, else the favourite searches.
    COrganiseFavouritesDlg(CRegister& reg, BOOL tag, int maxCount = kMaxFavourites, CWnd* pParent = nullptr);

    // Runs the dialog over the working list; after OK each favourite takes the name at its place.
    INT_PTR DoModal() override;

    BOOL IsTagList() const { return m_bTag; }

    // Clones of the register's favourites, filled by the caller; the list after OK.
    CObjectOwnerArray m_favourites;
    // The criteria last written or read by an item.
    CFavouriteSearch m_buffer;

protected:
    void OnItemObjectCreated() override;
    void OnItemDeleted(LPCTSTR name) override;
    void OnItemDuplicated(LPCTSTR source, LPCTSTR name) override;
    void OnItemUpdated(LPCTSTR name) override;
    void OnItemRenamed(LPCTSTR oldName, LPCTSTR newName) override;
    void OnItemAdded(LPCTSTR name) override;
    void PrepareItem(LPCTSTR name) override;

private:
    // The position of the name, with case; -1 when it is not there.
    int FindName(LPCTSTR name) const;
    CFavouriteSearch* FavouriteAt(int position) const;
    void Append(LPCTSTR name);

    BOOL m_bTag;
    CStringArray m_names;
};

// Runs the organiser over clones of the register's list; after OK the register keeps the organised
// list and its document is marked modified. TRUE on OK.
BOOL OrganiseFavourites(CRegister& reg, BOOL tag, CWnd* parent);
