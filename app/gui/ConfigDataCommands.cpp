#include "app/gui/ConfigDataCommands.h"

#include "platform/base/CmdUI.h"
#include "platform/base/MessageMap.h"
#include "store/document/ConfigCategories.h"
#include "store/document/ConfigImport.h"
#include "store/document/ConfigReset.h"
#include "store/document/DatabaseDocument.h"
#include "ui/dialogs/Command.h"

namespace {

struct CConfigCommandIds
{
    UINT nReset;
    UINT nImport;
};

// By kind: the reset command, then the import command.
constexpr CConfigCommandIds kConfigCommands[kConfigCategoryCount] = {
    {33055, 33004}, {33058, 33007}, {33059, 33008}, {33061, 33010}, {33060, 33009}, {33062, 33011},
    {33063, 33012}, {33065, 33014}, {33064, 33013}, {33056, 33005}, {33057, 33006}, {33066, 33015},
    {33101, 33050}, {33103, 33052}, {33104, 33053}, {35164, 35088}, {35123, 35047}, {35124, 35048},
    {35136, 35060}, {35176, 35100}, {35148, 35072}, {33089, 33038}, {35149, 35073}, {35162, 35087},
    {35161, 35086}, {35035, 35074}, {33102, 33051}, {33054, 33003}, {35163, 35034}, {35112, 35036},
    {35113, 35037}, {35118, 35042}, {35114, 35038}, {35115, 35039}, {35117, 35041}, {35116, 35040},
    {35119, 35043}, {35120, 35044}, {35122, 35046}, {35121, 35045}, {33078, 33027}, {33079, 33028},
    {33084, 33033}, {33080, 33029}, {33081, 33030}, {33083, 33032}, {33082, 33031}, {33085, 33034},
    {33086, 33035}, {33088, 33037}, {33087, 33036}, {33067, 33016}, {33068, 33017}, {33073, 33022},
    {33069, 33018}, {33070, 33019}, {33072, 33021}, {33071, 33020}, {33074, 33023}, {33075, 33024},
    {33077, 33026}, {33076, 33025}, {33090, 33039}, {33091, 33040}, {33096, 33045}, {33092, 33041},
    {33093, 33042}, {33095, 33044}, {33094, 33043}, {33097, 33046}, {33098, 33047}, {33100, 33049},
    {33099, 33048}, {35137, 35061}, {35138, 35062}, {35143, 35067}, {35139, 35063}, {35140, 35064},
    {35142, 35066}, {35141, 35065}, {35144, 35068}, {35145, 35069}, {35147, 35071}, {35146, 35070},
    {35177, 35101}, {35178, 35102}, {35183, 35107}, {35179, 35103}, {35180, 35104}, {35182, 35106},
    {35181, 35105}, {35184, 35108}, {35185, 35109}, {35187, 35111}, {35186, 35110}, {35125, 35049},
    {35126, 35050}, {35131, 35055}, {35127, 35051}, {35128, 35052}, {35130, 35054}, {35129, 35053},
    {35132, 35056}, {35133, 35057}, {35135, 35059}, {35134, 35058}, {35165, 35089}, {35166, 35090},
    {35171, 35095}, {35167, 35091}, {35168, 35092}, {35170, 35094}, {35169, 35093}, {35172, 35096},
    {35173, 35097}, {35175, 35099}, {35174, 35098}, {35150, 35075}, {35151, 35076}, {35156, 35081},
    {35152, 35077}, {35153, 35078}, {35155, 35080}, {35154, 35079}, {35157, 35082}, {35158, 35083},
    {35160, 35085}, {35159, 35084},
};

// Configure > Reset Configuration Data, and Database > Import > Configuration Data.
class CConfigDataCommand : public CCommand
{
public:
    CConfigDataCommand(CDatabaseDocument& document, UINT nId, int kind, BOOL isImport)
        : CCommand(&document, nId), m_document(document), m_nKind(kind), m_bImport(isImport)
    {
    }
    BOOL IsEnabled() override
    {
        return CCommand::IsEnabled() &&
               (m_bImport ? CanImportConfigData(m_nKind) : CanResetConfigData(m_nKind));
    }
    void Execute() override
    {
        if (m_bImport)
            ImportConfigData(m_document, m_nKind);
        else
            ResetConfigData(m_document, m_nKind);
    }

private:
    CDatabaseDocument& m_document;
    int m_nKind;
    BOOL m_bImport;
};

} // namespace

int FindConfigDataKind(UINT id, BOOL& isImport)
{
    for (int kind = 0; kind < kConfigCategoryCount; ++kind) {
        if (kConfigCommands[kind].nReset == id || kConfigCommands[kind].nImport == id) {
            isImport = kConfigCommands[kind].nImport == id;
            return kind;
        }
    }
    return -1;
}

UINT GetResetConfigDataCommand(int kind)
{
    return kConfigCommands[kind].nReset;
}

UINT GetImportConfigDataCommand(int kind)
{
    return kConfigCommands[kind].nImport;
}

BOOL RouteConfigDataCommand(CDatabaseDocument& document, UINT nId, int nCode, void* pExtra,
                            AFX_CMDHANDLERINFO* pHandlerInfo)
{
    BOOL isImport = FALSE;
    const int kind = FindConfigDataKind(nId, isImport);
    if (kind < 0) return FALSE;
    CConfigDataCommand command(document, nId, kind, isImport);
    return command.Route(nCode, pExtra, pHandlerInfo);
}
