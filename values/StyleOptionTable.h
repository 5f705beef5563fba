#pragma once
// The description of the display options of one kind of output, filled by that output's code: per
// option its text, the bits it stands for, its grouping into chooser pages, where it is available,
// its label texts and hint. The style chooser edits a CStyleValue against it.

#include "platform/base/Array.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "values/StyleValue.h"

#include <memory>
#include <vector>

// Option flags.
enum : DWORD
{
    STYLE_STARTS_GROUP = 0x01,    // starts a chooser page; always set on the first option
    STYLE_STARTS_SUBGROUP = 0x02, // extra space before it; columns prefer to break there
    STYLE_NOT_FOR_KIND0 = 0x08,   // not available for output kind 0
    STYLE_NOT_FOR_KIND1 = 0x10,
    STYLE_NOT_FOR_KIND2 = 0x20,
    STYLE_STARTS_EXCLUSIVE = 0x40, // starts a run of mutually exclusive options
    STYLE_ENDS_EXCLUSIVE = 0x80,   // ends it
};

class CStyleOptionTable : public CObject
{
    DECLARE_DYNAMIC(CStyleOptionTable)
public:
    static constexpr int kExtraTexts = 6;

    CStyleOptionTable() = default;
    ~CStyleOptionTable() override;

    void Clear();
    // Appends an option. The text, the group and subgroup names and the hint pass through term substitution;
    // null texts are stored empty. `extra` holds six texts for the output's own use (null: all
    // empty); a first extra text marks an option that takes a label setting.
    void AddOption(LPCTSTR text, LPCTSTR groupName, LPCTSTR subgroupName, const ULONGLONG masks[4],
                   DWORD flags, const LPCTSTR* extra = nullptr, LPCTSTR hint = nullptr);
    // Attaches an object the output keeps with the option; the table owns and deletes it.
    void SetOptionObject(int option, CObject* object);
    CObject* GetOptionObject(int option) const;

    int GetCount() const { return int(m_options.size()); }
    const CString& GetText(int option) const { return m_options[size_t(option)].m_strText; }
    const CString& GetHint(int option) const { return m_options[size_t(option)].m_strHint; }
    const CString& GetExtraText(int option, int i) const { return m_options[size_t(option)].m_extra[i]; }
    DWORD GetFlags(int option) const { return m_options[size_t(option)].m_dwFlags; }
    const ULONGLONG* GetMasks(int option) const { return m_options[size_t(option)].m_masks; }

    // The lowest option bit over the four groups in order (0..255); -1 for an option without bits.
    int FirstBit(int option) const;
    BOOL StartsGroup(int option, CString* groupName = nullptr) const;
    BOOL StartsSubgroup(int option, CString* subgroupName = nullptr) const;
    // The options per chooser page, in order, and optionally the pages' names.
    void GetGroups(CArray<int, int>& counts, CStringArray* names = nullptr) const;
    // FALSE when the option's flags exclude the output kind (0, 1 or 2).
    BOOL IsAvailable(int option, int outputKind) const;
    // The texts of the options that share a bit with the value, joined with ", ".
    CString Describe(const CStyleValue& value) const;
    // The first parameter entry, in list order, for the option's first bit (entries that do not read
    // are skipped). Without one, `param` is cleared but keeps its alignment, and takes the option's bit.
    BOOL FindParam(int option, const CStringArray& params, CStyleOptionParam& param) const;

private:
    struct Option
    {
        CString m_strText;
        CString m_strGroup;
        CString m_strSubgroup;
        ULONGLONG m_masks[4] = {0, 0, 0, 0};
        DWORD m_dwFlags = 0;
        CString m_extra[kExtraTexts];
        CString m_strHint;
        std::unique_ptr<CObject> m_object;
    };
    std::vector<Option> m_options;
};
