#pragma once
// The box kinds whose contents the form model does not read itself: the circular pedigree ("c"), the
// ancestor tree ("r", until the charts install their element) and the merge-fields box ("z"). They read their
// geometry and keep the rest of their text, so that a form holding them reads, compares, copies and writes
// back byte for byte.

#include "forms/model/FormBox.h"

// One kept kind: its letter, the version a new box writes and the name a new box gets.
template <char Letter, const char* Version, const char* Name> class CKeptFormBox : public CFormBox
{
public:
    CKeptFormBox() { Reset(); }

    CConfigObject* Clone() const override { return new CKeptFormBox(*this); }
    BOOL IsEqual(const CConfigObject* other) const override
    {
        const auto* box = dynamic_cast<const CKeptFormBox*>(other);
        return box && IsEqualBase(*box) && m_kept.IsEqual(box->m_kept);
    }
    void Reset() override
    {
        ResetBase();
        m_kept.Reset();
        m_geometry.m_name = Name;
    }
    CString WriteText() const override { return m_kept.Write(m_geometry); }
    BOOL ReadText(LPCTSTR text) override
    {
        Reset();
        return m_kept.Read(text, m_geometry);
    }
    char GetKindLetter() const override { return Letter; }

protected:
    CKeptBoxText m_kept{Version};
};

inline constexpr char kChartVersion[] = "c";
inline constexpr char kMergeFieldsVersion[] = "a";
inline constexpr char kNoBoxName[] = "";
inline constexpr char kMergeFieldsBoxName[] = "Page";

using CKeptCircularPedigree = CKeptFormBox<'c', kChartVersion, kNoBoxName>;
using CKeptAncestorTree = CKeptFormBox<'r', kChartVersion, kNoBoxName>;

// The merge-fields box until its folder installs the real one: it keeps no frame room (its fields are
// placed on the page itself), and a new box writes an empty item list, as the real box reads it.
class CKeptMergeFieldsBox : public CKeptFormBox<'z', kMergeFieldsVersion, kMergeFieldsBoxName>
{
public:
    CKeptMergeFieldsBox();
    CConfigObject* Clone() const override { return new CKeptMergeFieldsBox(*this); }
    BOOL IsEqual(const CConfigObject* other) const override
    {
        return dynamic_cast<const CKeptMergeFieldsBox*>(other) && CKeptFormBox::IsEqual(other);
    }
    BOOL HasFrameInsets() const override { return FALSE; }
};
