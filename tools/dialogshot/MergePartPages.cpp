/*
 * Builds a one-page sheet for a single rendition or data source of a merge item. Three class
 * templates hold the part and its page as members of the sheet, so the address that the page gets
 * stays valid for as long as the sheet does. A request is compared with the three rendition
 * templates first and then goes to the switch over the data sources, which answers null for a
 * template it does not know. Sample values are set before the sheet is returned, and parts without
 * any keep their defaults.
 */
#include "tools/dialogshot/MergePartPages.h"

#include "merge/AskTextSources.h"
#include "merge/AskValueSources.h"
#include "merge/CustomTextSources.h"
#include "merge/FieldTextSources.h"
#include "merge/FlagSources.h"
#include "merge/RenditionBool.h"
#include "merge/RenditionMultiText.h"
#include "merge/RenditionText.h"
#include "merge/gui/AskTextDlgs.h"
#include "merge/gui/AskValueDlgs.h"
#include "merge/gui/CustomTextDlgs.h"
#include "merge/gui/FieldTextSourceDlgs.h"
#include "merge/gui/FlagSourceDlgs.h"
#include "merge/gui/RenditionBoolDlg.h"
#include "merge/gui/RenditionMultiTextDlg.h"
#include "merge/gui/RenditionTextDlg.h"
#include "platform/gui/PropertySheet.h"
#include "resources/merge_renditions.h"
#include "resources/merge_sources.h"
#include "text/CaseConversion.h"

namespace {

// A sheet that owns its rendition and the rendition's page.
template <class Rendition, class Page> class CRenditionSheet : public CPropertySheet
{
public:
    // The page is a member, so the base sheet must not be made to delete it. AddPage runs in the
    // body, once the rendition and the page both exist.
    CRenditionSheet() : CPropertySheet("Output"), m_page(&m_rendition) { AddPage(&m_page); }

    // Must stay above m_page: members are constructed in the order of declaration, and the page
    // takes this object's address. Destruction runs the other way, so the page goes first.
    Rendition m_rendition;
    Page m_page;
};

// A sheet that owns its data-source kind and the kind's page.
template <class Source, class Page> class CSourceSheet : public CPropertySheet
{
public:
    // Pairs any source with any page whose constructor takes that source's address; a mismatched
    // pair fails to compile.
    CSourceSheet() : CPropertySheet("Data"), m_page(&m_source) { AddPage(&m_page); }

    // Declared before the page for the same reason as the rendition above: the page is constructed
    // from its address.
    Source m_source;
    Page m_page;
};

// The Custom-Text kinds share one page class over two templates.
template <class Source> class CCustomTextSheet : public CPropertySheet
{
public:
    // The template number is a parameter because the page class cannot tell by itself whether it
    // stands for the one-line or the multi-line kind. Source must have an m_strText member.
    explicit CCustomTextSheet(UINT nPageId) : CPropertySheet("Data"), m_page(&m_source, nPageId)
    {
        // The sample mixes plain words with a field name in angle brackets. It is set before the
        // page joins the sheet.
        m_source.m_strText = "Sire: <FatherRegNo>";
        AddPage(&m_page);
    }

    Source m_source;
    CTextFromCustomDlg m_page;
};

// The data-source pages over new kinds, as the Merge Field dialog first shows them.
std::unique_ptr<CPropertySheet> MakeSourceSheet(int nPageId)
{
    // Most cases only pair a source class with its page class. The pairing must follow the
    // template number, since the page lays itself out from its own template.
    switch (nPageId) {
    case IDD_BOOL_FROM_ASK:
        return std::make_unique<CSourceSheet<CBoolFromAskSource, CBoolFromAskDlg>>();
    case IDD_BOOL_FROM_BOOL_FIELD:
        return std::make_unique<CSourceSheet<CBoolFromBoolFieldSource, CBoolFromBoolFieldDlg>>();
    case IDD_BOOL_FROM_CUSTOM:
        return std::make_unique<CSourceSheet<CBoolFromCustomSource, CBoolFromCustomDlg>>();
    case IDD_BOOL_FROM_TEXT_FIELD:
        return std::make_unique<CSourceSheet<CBoolFromTextFieldSource, CBoolFromTextFieldDlg>>();
    case IDD_TEXT_FROM_ASK_CURRENCY:
        return std::make_unique<CSourceSheet<CTextFromAskCurrencySource, CTextFromAskCurrencyDlg>>();
    case IDD_TEXT_FROM_ASK_DATE:
        return std::make_unique<CSourceSheet<CTextFromAskDateSource, CTextFromAskDateDlg>>();
    case IDD_TEXT_FROM_ASK_INT:
        return std::make_unique<CSourceSheet<CTextFromAskIntSource, CTextFromAskIntDlg>>();
    case IDD_TEXT_FROM_ASK_TEXT: {
        auto sheet = std::make_unique<CSourceSheet<CTextFromAskTextSource, CTextFromAskTextDlg>>();
        // The selector-list option goes with an entry, so that the list is not empty. The entry
        // has two parts with a semicolon between them.
        sheet->m_source.m_nOptions = kAskTextSelectorList;
        sheet->m_source.m_entries.Add("Agouti;Ag");
        return sheet;
    }
    case IDD_TEXT_MULTI_FROM_ASK:
        return std::make_unique<CSourceSheet<CTextMultiFromAskSource, CTextMultiFromAskDlg>>();
    // Both custom-text cases pass nPageId on, as they share one page class.
    case IDD_TEXT_FROM_CUSTOM:
        return std::make_unique<CCustomTextSheet<CTextFromCustomSource>>(nPageId);
    case IDD_TEXT_MULTI_FROM_CUSTOM:
        return std::make_unique<CCustomTextSheet<CTextMultiFromCustomSource>>(nPageId);
    case IDD_TEXT_FROM_BOOL_FIELD:
        return std::make_unique<CSourceSheet<CTextFromBoolFieldSource, CTextFromBoolFieldDlg>>();
    case IDD_TEXT_FROM_CURRENCY_FIELD:
        return std::make_unique<CSourceSheet<CTextFromCurrencyFieldSource, CTextFromCurrencyFieldDlg>>();
    case IDD_TEXT_FROM_DATE_FIELD:
        return std::make_unique<CSourceSheet<CTextFromDateFieldSource, CTextFromDateFieldDlg>>();
    case IDD_TEXT_FROM_INT_FIELD:
        return std::make_unique<CSourceSheet<CTextFromIntFieldSource, CTextFromIntFieldDlg>>();
    case IDD_TEXT_FROM_TEXT_FIELD:
        return std::make_unique<CSourceSheet<CTextFromTextFieldSource, CTextFromTextFieldDlg>>();
    case IDD_TEXT_FROM_TEXT_MULTI_FIELD:
        return std::make_unique<CSourceSheet<CTextFromTextMultiFieldSource, CTextFromTextMultiFieldDlg>>();
    case IDD_TEXT_MULTI_FROM_TEXT_MULTI_FIELD:
        return std::make_unique<
            CSourceSheet<CTextMultiFromTextMultiFieldSource, CTextMultiFromTextMultiFieldDlg>>();
    default:
        return nullptr;
    }
}

} // namespace

// Any template that is not a rendition is left to MakeSourceSheet, so its null is also the null of
// this function, and MakeProgramSheet then tries its next builder.
std::unique_ptr<CPropertySheet> MakeMergePartSheet(int nPageId)
{
    if (nPageId == IDD_RENDITION_BOOL) {
        auto sheet = std::make_unique<CRenditionSheet<CRenditionBool, CRenditionBoolDlg>>();
        // The page was given the rendition's address and not a copy, so a value set after the
        // sheet is built is still the one found there.
        sheet->m_rendition.m_nFalseGraphic = kGraphicCross;
        return sheet;
    }
    if (nPageId == IDD_RENDITION_TEXT) {
        auto sheet = std::make_unique<CRenditionSheet<CRenditionText, CRenditionTextDlg>>();
        // Sets a flag, a replacement text and a case conversion together, so that one picture
        // shows several settings away from their defaults.
        sheet->m_rendition.m_nFlags = kTextCells;
        sheet->m_rendition.m_strTextIfNotGiven = "n/a";
        sheet->m_rendition.m_nCaseConversion = CaseConversionUpper;
        return sheet;
    }
    if (nPageId == IDD_RENDITION_MULTITEXT) {
        auto sheet = std::make_unique<CRenditionSheet<CRenditionMultiText, CRenditionMultiTextDlg>>();
        // Two independent bits, lined and word wrap, are combined here.
        sheet->m_rendition.m_nFlags = kMultiTextLined | kMultiTextWordWrap;
        sheet->m_rendition.m_strTextIfNotGiven = "No markings";
        return sheet;
    }
    return MakeSourceSheet(nPageId);
}
