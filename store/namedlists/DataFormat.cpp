#include "store/namedlists/DataFormat.h"

#include "persist/CommaText.h"
#include "store/namedlists/DataFormatLanguage.h"
#include "text/NumberText.h"
#include "text/RegionalSettings.h"

#include <memory>
#include <vector>

IMPLEMENT_DYNCREATE(CDataFormat, CConfigItem)
IMPLEMENT_DYNAMIC(CDataFormatKind, CDatabaseItemType)

namespace {

constexpr LPCTSTR kNotUsed = "Not Used";

DataFormatEditor g_dataFormatEditor = nullptr;
TextPedigreeFormatMaker g_textPedigreeFormatMaker = nullptr;

// Where a built-in format is the default: the regional settings' country decides, North America
// before the United Kingdom.
enum EDefaultIn
{
    kNowhere,
    kNorthAmerica,
    kUnitedKingdom,
    kElsewhere,
};

struct CBuiltInFormat
{
    LPCTSTR name;
    LPCTSTR definition;
    LPCTSTR example;
    EDefaultIn defaultIn;
};

const CBuiltInFormat kBuiltInAddressFormats[] = {
    {"USA-2line", "Street1-*-1\nTownOrCity-*-1,StateOrRegion-*-1 ZipOrPostcode-*-0",
     "123 Main Street\nBloggsville, CA 12345", kNowhere},
    {"USA-3line", "Street1-*-1\nTownOrCity-*-1,StateOrRegion-*-1\nZipOrPostcode-*-0",
     "123 Main Street\nBloggsville, CA\n12345", kNorthAmerica},
    {"USA-4line", "Street1-*-1\nStreet2-*-1\nTownOrCity-*-1,StateOrRegion-*-1\nZipOrPostcode-*-0",
     "Apt. 5\n123 Main Street\nBloggsville, CA\n12345", kNowhere},
    {"USA-5line",
     "Street1-*-1\nStreet2-*-1\nStreet3-*-1\nTownOrCity-*-1,StateOrRegion-*-1\nZipOrPostcode-*-0",
     "Apt. 5\n123 Main Street\nBloggsville\nBig City, CA\n12345", kNowhere},
    {"UK-3line", "Street1-*-1\nTownOrCity-*-1\nStateOrRegion-*-1,ZipOrPostcode-*-0",
     "123 High Street\nMytown\nAnycounty, AB1 2CD", kUnitedKingdom},
    {"UK-4line", "Street1-*-1\nStreet2-*-1\nTownOrCity-*-1\nStateOrRegion-*-1,ZipOrPostcode-*-0",
     "123 High Street\nMyvillage\nMytown\nAnycounty, AB1 2CD", kNowhere},
    {"UK-5line", "Street1-*-1\nStreet2-*-1\nStreet3-*-1\nTownOrCity-*-1\nStateOrRegion-*-1,ZipOrPostcode-*-0",
     "Little Cottage\n123 High Street\nMyvillage\nMytown\nAnycounty, AB1 2CD", kNowhere},
    {"International-4line", "Street1-*-1\nTownOrCity-*-1\nStateOrRegion-*-1,ZipOrPostcode-*-0\nCountry-*-1",
     "123 Main Street\nMytown\nMyregion, POSTAL-CODE\nMycountry", kElsewhere},
    {"International-5line",
     "Street1-*-1\nStreet2-*-1\nTownOrCity-*-1\nStateOrRegion-*-1,ZipOrPostcode-*-0\nCountry-*-1",
     "123 Main Street\nMyvillage\nMytown\nMyregion, POSTAL-CODE\nMycountry", kNowhere},
    // The village (Street3) comes before the town, as imported addresses are laid out.
    {"International-6line",
     "Street1-*-1\nStreet2-*-1\nStreet3-*-1\nTownOrCity-*-1\nStateOrRegion-*-1,ZipOrPostcode-*-0\nCountry-*-"
     "1",
     "Apt. 124\n123 Main Street\nMyvillage\nMytown\nMyregion, POSTAL-CODE\nMycountry", kNowhere},
};

const CBuiltInFormat kBuiltInPhoneFormats[] = {
    {"Area-Num", "Area/#/1-Num/*/1", "123-4567", kNowhere},
    {"Area Num", "Area/#/1 Num/*/1", "123 4567", kUnitedKingdom},
    {"Area-Exchg-Num", "Area/#/1-Num1/#/1-Num2/*/1", "123-456-7890", kNorthAmerica},
    {"Area Exchg Num", "Area/#/1 Num1/#/1 Num2/*/1", "123 456 7890", kNowhere},
    {"Country Area-Num", "+CountryCode/#/1 Area/#/1-Num/*/1", "+44 1632-960481", kElsewhere},
    {"Country Area Num", "+CountryCode/#/1 Area/#/1 Num/*/1", "+44 1632 960481", kNowhere},
    {"Country Area-Exchg-Num", "+CountryCode/#/1 Area/#/1-Num1/#/1-Num2/*/1", "+44 123-456-7890", kNowhere},
    {"Country Area Exchg Num", "+CountryCode/#/1 Area/#/1 Num1/#/1 Num2/*/1", "+44 123 456 7890", kNowhere},
};

struct CBuiltInFormats
{
    const CBuiltInFormat* first;
    size_t count;
};

// The text pedigree formats are made by the text pedigree forms (GetTextPedigreeFormats), not kept here.
CBuiltInFormats BuiltInFormatsOf(int listKind)
{
    if (listKind == kAddressFormats) return {kBuiltInAddressFormats, std::size(kBuiltInAddressFormats)};
    if (listKind == kPhoneFormats) return {kBuiltInPhoneFormats, std::size(kBuiltInPhoneFormats)};
    return {nullptr, 0};
}

EDefaultIn HomeRegion()
{
    if (IsCountryUnitedStatesOrCanada()) return kNorthAmerica;
    if (IsCountryUnitedKingdom()) return kUnitedKingdom;
    return kElsewhere;
}

} // namespace

void SetDataFormatEditor(DataFormatEditor editor)
{
    g_dataFormatEditor = editor;
}

// --- One format ---

CDataFormat::CDataFormat()
{
    m_nPictureKind = kDataFormatPicture;
}

CConfigObject* CDataFormat::Clone() const
{
    auto copy = std::make_unique<CDataFormat>();
    copy->m_strDefinition = m_strDefinition;
    copy->m_strExample = m_strExample;
    copy->m_nIsDefault = m_nIsDefault;
    return copy.release();
}

BOOL CDataFormat::IsEqual(const CConfigObject* other) const
{
    const auto* format = dynamic_cast<const CDataFormat*>(other);
    return format && format->m_nPictureKind == m_nPictureKind && !format->m_nIsDefault == !m_nIsDefault &&
           format->m_strDefinition == m_strDefinition && format->m_strExample == m_strExample;
}

void CDataFormat::Reset()
{
    m_strDefinition.Empty();
    m_strExample.Empty();
    m_nIsDefault = 0;
    m_nPictureKind = kDataFormatPicture;
}

CString CDataFormat::ToText() const
{
    CStringArray list;
    list.Add("b");
    list.Add(m_strDefinition);
    list.Add(m_nIsDefault ? "1" : "0");
    list.Add(m_strExample);
    return EncodeStringList(list);
}

BOOL CDataFormat::FromText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    if (!DecodeStringList(text, list)) return FALSE;
    const BOOL withExample = list.GetSize() == 4 && list[0] == "b";
    if (!withExample && !(list.GetSize() == 3 && list[0] == "a")) return FALSE;
    m_strDefinition = list[1];
    if (list[2].GetLength() != 1 || !ParseTriState(list[2], m_nIsDefault)) return FALSE;
    if (withExample) m_strExample = list[3];
    return TRUE;
}

CString CDataFormat::GetDescription() const
{
    CString description = m_strDefinition;
    if (!m_strExample.IsEmpty()) {
        description += "\n\nExample:\n";
        std::vector<CString> lines;
        SplitFormatLines(m_strExample, lines);
        for (const CString& line : lines)
            description += "  " + line + "\n";
    }
    return description.IsEmpty() ? CString(" ") : description;
}

BOOL CDataFormat::Edit(CWnd* parent, LPCTSTR caption, BOOL, LPARAM, LPARAM listKind)
{
    return g_dataFormatEditor && g_dataFormatEditor(*this, parent, caption, int(listKind));
}

CString CDataFormat::ExtractElements(LPCTSTR text, LPCTSTR request, LPCTSTR separator) const
{
    CString name;
    BOOL negate = FALSE, prefix = FALSE;
    CFormatParser parser;
    if (!ParseFieldNameSpec(request, name, negate, prefix) || !parser.Parse(m_strDefinition).IsEmpty() ||
        !text || !*text)
        return CString();
    if (!negate && !prefix) {
        const int index = parser.FindElement(name, 0, FALSE, FALSE);
        if (index < 0) return CString();
        parser.MatchText(text, FALSE);
        return parser.GetValue(index);
    }
    CString joined;
    BOOL matched = FALSE;
    for (int index = parser.FindElement(name, 0, prefix, negate); index >= 0;
         index = parser.FindElement(name, index + 1, prefix, negate)) {
        if (!matched) {
            parser.MatchText(text, FALSE);
            matched = TRUE;
        }
        const CString value = parser.GetValue(index);
        if (value.IsEmpty()) continue;
        if (!joined.IsEmpty()) joined += "\n";
        joined += value;
    }
    const CString glue = separator && *separator ? CString(separator) : CString(", ");
    std::vector<CString> lines;
    SplitFormatLines(joined, lines);
    CString result;
    for (size_t i = 0; i < lines.size(); ++i) {
        CString line = lines[i];
        line.Trim();
        // A street line ending in the separator's first character does not double it.
        if (!line.IsEmpty() && line[line.GetLength() - 1] == glue[0]) line = line.Left(line.GetLength() - 1);
        line.Trim();
        if (i > 0) result += glue;
        result += line;
    }
    return result;
}

CString CDataFormat::Check(LPCTSTR text) const
{
    if (!text || !*text || m_strDefinition.IsEmpty()) return CString();
    CFormatParser parser;
    const CString error = parser.Parse(m_strDefinition);
    if (!error.IsEmpty()) {
        CString message;
        message.Format("error in format: '%s'", error.GetString());
        return message;
    }
    return parser.MatchText(text, FALSE);
}

// --- The list ---

CDataFormatKind::CDataFormatKind(int listKind) : m_nListKind(listKind)
{
    m_strSingular = "Format";
    m_strPlural = "Formats";
}

CRuntimeClass* CDataFormatKind::GetItemClass() const
{
    return RUNTIME_CLASS(CDataFormat);
}

void CDataFormatKind::AddDefaults(LPARAM)
{
    const EDefaultIn home = HomeRegion();
    auto create = [&](LPCTSTR name, LPCTSTR definition, LPCTSTR example, BOOL isDefault) {
        CDataFormat format;
        CString text;
        if (m_items.Lookup(name, text) && format.FromText(text)) return;
        format.Reset();
        format.m_strDefinition = definition;
        format.m_strExample = example;
        format.m_nIsDefault = isDefault;
        SetItem(name, format.ToText(), CDataFormat::kDataFormatPicture);
    };
    if (m_nListKind == kTextPedigreeFormats) {
        CStringArray names, definitions;
        GetTextPedigreeFormats(names, definitions);
        for (INT_PTR i = 0; i < names.GetSize(); ++i)
            create(names[i], definitions[i], "", FALSE);
        return;
    }
    create(kNotUsed, "", "", FALSE);
    const CBuiltInFormats builtIns = BuiltInFormatsOf(m_nListKind);
    for (size_t i = 0; i < builtIns.count; ++i) {
        const CBuiltInFormat& builtIn = builtIns.first[i];
        create(builtIn.name, builtIn.definition, builtIn.example, builtIn.defaultIn == home);
    }
}

void CDataFormatKind::GetFixedNames(CStringArray& names) const
{
    CNamedItemType::GetFixedNames(names);
    names.Add(kNotUsed);
    const CBuiltInFormats builtIns = BuiltInFormatsOf(m_nListKind);
    for (size_t i = 0; i < builtIns.count; ++i)
        names.Add(builtIns.first[i].name);
}

void CDataFormatKind::GetInternalNames(CStringArray& names) const
{
    GetFixedNames(names);
}

void SetTextPedigreeFormatMaker(TextPedigreeFormatMaker maker)
{
    g_textPedigreeFormatMaker = maker;
}

void GetTextPedigreeFormats(CStringArray& names, CStringArray& definitions)
{
    names.RemoveAll();
    definitions.RemoveAll();
    if (!g_textPedigreeFormatMaker) return;
    // The case conversion the text pedigree import applies to the decoded names, as the titled
    // name's parameter: 1 upper case, 4 title case.
    struct SVariant
    {
        LPCTSTR suffix;
        LPCTSTR titledName;
    };
    static const SVariant kVariants[] = {
        {"", nullptr},
        {" - UPPER CASE names", "TitledName-*-1-0-#1#"},
        {" - Title Case names", "TitledName-*-1-0-#4#"},
    };
    for (const SVariant& variant : kVariants) {
        for (int generations = 2; generations <= 5; ++generations) {
            CString name;
            name.Format("VREL Importable Text Pedigree - %d Gen%s", generations, variant.suffix);
            CString definition = g_textPedigreeFormatMaker(generations);
            if (variant.titledName) definition.Replace("TitledName-*-1-0", variant.titledName);
            names.Add(name);
            definitions.Add(definition);
        }
    }
}

CString GetDefaultFormatName(const CNamedItemType& list)
{
    CDataFormat format;
    for (POSITION pos = list.m_items.GetStartPosition(); pos;) {
        CString name, text;
        list.m_items.GetNextAssoc(pos, name, text);
        if (format.FromText(text) && format.m_nIsDefault) return name;
    }
    return kNotUsed;
}
