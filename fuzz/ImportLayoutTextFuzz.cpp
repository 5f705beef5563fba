// Import layouts and their field texts as a database or a layout list holds them, never trusted: the
// layout's stored text, each field text read against the animals' record type (and the record types
// its links point to), the list check and the display texts of what was read.

#include "interchange/textimport/ImportLayoutField.h"
#include "fuzz/FuzzTarget.h"
#include "persist/IdArray.h"
#include "platform/base/String.h"
#include "store/registers/ImportLayout.h"
#include "store/registers/Register.h"
#include "tools/dbgen/HerdDatabase.h"

#include <string>

namespace {

CRegister& Animals()
{
    static CHerdDatabase* db = new CHerdDatabase;
    return db->GetRegister(kHerdAnimals);
}

void ReadFields(const CStringArray& texts)
{
    CRegister& reg = Animals();
    static const CIdArray importable = [&reg] {
        CIdArray ids;
        GetImportableFieldIds(ids, reg);
        return ids;
    }();
    CImportLayoutFields fields;
    for (INT_PTR n = 0; n < texts.GetSize(); ++n) {
        if (auto field = ParseImportLayoutField(texts[n], reg, importable)) {
            field->GetDisplayText(CImportLayoutField::kFixedWidth | CImportLayoutField::kTagMode, reg, FALSE);
            field->IsPositionValid();
            fields.push_back(std::move(field));
        }
    }
    CheckImportFieldList(fields, reg);
}

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    const CString text(reinterpret_cast<const char*>(data), int(size));
    CImportLayout layout;
    layout.FromText(text);
    ReadFields(layout.m_fields);
    CStringArray single;
    single.Add(text);
    ReadFields(single);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    CImportLayout layout;
    layout.AddFieldText("+;15;0;20;1;0,,");
    layout.AddFieldText("+NAME;27;15;5;21;1,;,");
    layout.AddFieldText("+;25;96;3;30;");
    layout.AddFieldText("+;1;0;1;1;");
    layout.AddFieldText("30;0;10;40;A:dd/mm/yyyy");
    const std::string text = LPCTSTR(layout.ToText());
    const std::string field = "+;331;0;1;1;2,|,";
    return {FuzzBytes(text.begin(), text.end()), FuzzBytes(field.begin(), field.end())};
}
