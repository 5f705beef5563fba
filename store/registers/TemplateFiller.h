#pragma once
// CTemplateFiller: templates of one register (an export layout's fields, a report's line) filled for
// record after record as CRegister::FormatRecordName fills them, without taking each template apart
// and resolving each reference again for every record. Each template is taken apart once; a field that
// names a stored field of the record, or of a record reached through link keys ("FatherName"), is read
// through record cursors, one for each record on the way, which every template of the filler shares, so
// that a record is read once for all of them. Any other field (a computed name, a document field, a
// field whose reference holds fields of its own, a record type's own prefixes) is resolved per record
// as FormatRecordName resolves it.

#include "persist/IdArray.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "store/registers/FieldReferences.h"

#include <memory>
#include <vector>

class CRecord;
class CRecordCursor;
class CRegister;

class CTemplateFiller
{
public:
    // The prefixes and options as FormatRecordName takes them.
    CTemplateFiller(CRegister& reg, LPCTSTR fieldPrefix, LPCTSTR caretPrefix, int options);
    ~CTemplateFiller();
    CTemplateFiller(const CTemplateFiller&) = delete;
    CTemplateFiller& operator=(const CTemplateFiller&) = delete;

    // Takes the template apart; the number Fill knows it by. Every template is added before the first
    // record is moved to.
    int Add(LPCTSTR templateText);
    // Fields of the record itself that its caller reads besides the templates, through GetRecord.
    void AddRecordFields(const CIdArray& fieldIds);
    // The record the templates are filled for next; its fields are read when a template first needs them.
    void MoveTo(int r);
    // Template n filled for the record moved to.
    CString Fill(int n);
    // The cursor on the record moved to, which reads the fields of AddRecordFields and the templates'
    // own; null when the number has no record.
    const CRecordCursor* GetRecord();

private:
    // One record on the way from the record filled to the records its link keys reach, and the cursor
    // it is read through.
    struct CNode
    {
        CRegister* reg = nullptr;
        int parent = -1;
        int linkField = 0;
        CIdArray fields;
        std::unique_ptr<CRecordCursor> cursor;
        // A bare record of the register's type that answers computed names from the fields they read;
        // made when one is first needed.
        std::unique_ptr<CRecord> bare;
        // Whether the node was positioned for the record moved to, and whether its cursor is on a record.
        BOOL positioned = FALSE;
        BOOL hasRecord = FALSE;
    };
    // A field read through a node's cursor, or a name the record type computes from such fields.
    struct CStoredReference
    {
        int node = -1;
        CFieldReferenceParts parts;
        BOOL computed = FALSE;
        // A computed name's arguments, joined again, and the fields it reads.
        CString joinedArguments;
        CIdArray inputs;
    };
    // One angle field of a template, or the literal text before it.
    struct CPiece
    {
        CString literal;
        // The field's text, prefixes applied; empty for the literal text after the last field.
        CString field;
        // Whether the field holds fields of its own, which make its reference differ by record.
        BOOL nested = FALSE;
        // The stored field it reads, when it reads one; -1 otherwise.
        int stored = -1;
    };
    struct CTemplate
    {
        std::vector<CPiece> pieces;
        // Whether the text holds a "<" at all; without one it is its own filling.
        bool hasFields = false;
    };

    // The stored reference of a field text, or -1 when it is resolved per record.
    int Compile(const CString& field);
    int NodeFor(int parent, int linkField, CRegister* target);
    // Positions node n and those before it on the record moved to; whether it has a record.
    BOOL Position(int n);
    void AppendField(CString& out, const CPiece& piece);
    // The computed name's value, from a bare record given the fields it reads.
    CString Compute(CNode& node, const CStoredReference& reference);

    CRegister& m_reg;
    CString m_strFieldPrefix;
    CString m_strCaretPrefix;
    int m_nOptions;
    int m_nRecord;
    BOOL m_bCursorsMade = FALSE;
    std::vector<CTemplate> m_templates;
    std::vector<CNode> m_nodes;
    std::vector<CStoredReference> m_stored;
};

// The names of many records of a register as CRegister::GetRecordName gives them, their name template
// taken apart once and filled through cursors.
class CRecordNameReader
{
public:
    explicit CRecordNameReader(CRegister& reg);
    CString GetName(int r);

private:
    CTemplateFiller m_filler;
    int m_nTemplate;
};
