/*
 * Splits templates into literal text and fields once, then fills them for one record after
 * another. Add compiles a field, where it can, into a reference on a tree of nodes: one for the
 * record itself and one for each link followed from a node. MoveTo forgets the last record's
 * positions, and Fill positions a node when a field first asks for it. MoveTo must come before
 * Fill or GetRecord, and again after templates or fields are added, since neither of the two makes
 * cursors itself.
 */
#include "store/registers/TemplateFiller.h"

#include "store/records/Record.h"
#include "store/registers/PartialRecord.h"
#include "store/registers/RecordCursor.h"
#include "store/registers/Register.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"

#include <cstring>

CTemplateFiller::CTemplateFiller(CRegister& reg, LPCTSTR fieldPrefix, LPCTSTR caretPrefix, int options)
    : m_reg(reg), m_strFieldPrefix(fieldPrefix ? fieldPrefix : ""),
      m_strCaretPrefix(caretPrefix ? caretPrefix : ""), m_nOptions(options), m_nRecord(CRegister::kNoRecord)
{
    m_nodes.emplace_back();
    m_nodes.back().reg = &reg;
}

CTemplateFiller::~CTemplateFiller() = default;

int CTemplateFiller::Add(LPCTSTR templateText)
{
    // Taken apart as FormatRecordName's filling reads it: "\<" a literal "<", "<^" the caret prefix,
    // "<$" a document field, fields inside fields kept whole, an unclosed field dropped.
    CTemplate made;
    CPiece piece;
    CString field;
    int depth = 0;
    char previous = 0;
    const char* text = templateText ? templateText : "";
    const bool hasFields = std::strchr(text, '<') != nullptr;
    for (const char* p = text; hasFields && *p; previous = *p, ++p) {
        const char c = *p;
        if (c == '<' && previous == '\\' && depth == 0) {
            // The backslash went into the literal one step earlier, so it is taken off again: a\<b
            // gives a<b.
            piece.literal = piece.literal.Left(piece.literal.GetLength() - 1) + "<";
        } else if (c == '<') {
            if (depth++ > 0) {
                field += '<';
                piece.nested = TRUE;
            } else if (p[1] == '^') {
                field = m_strCaretPrefix;
                ++p;
            } else if (p[1] == '$') {
                field = "$";
                ++p;
            } else {
                field = m_strFieldPrefix;
            }
        } else if (depth == 0) {
            piece.literal += c;
        } else if (c == '>') {
            if (--depth > 0) {
                field += '>';
            } else if (!field.IsEmpty()) {
                piece.field = field;
                piece.stored = piece.nested ? -1 : Compile(field);
                made.pieces.push_back(piece);
                piece = CPiece();
            } else {
                piece.nested = FALSE;
            }
        } else {
            field += c;
        }
    }
    if (!hasFields) piece.literal = text;
    // The last piece is added even when it is empty, so a template has at least one piece, which
    // Fill relies on for text without fields.
    made.pieces.push_back(piece);
    made.hasFields = hasFields;
    m_templates.push_back(made);
    // Cursors are built from the nodes' field lists, which may just have grown, so the next MoveTo
    // builds them anew.
    m_bCursorsMade = FALSE;
    return int(m_templates.size()) - 1;
}

void CTemplateFiller::AddRecordFields(const CIdArray& fieldIds)
{
    CIdArray& fields = m_nodes.front().fields;
    for (INT_PTR i = 0; i < fieldIds.GetSize(); ++i)
        if (fields.Find(int(fieldIds[i])) < 0) fields.Add(fieldIds[i]);
    m_bCursorsMade = FALSE;
}

const CRecordCursor* CTemplateFiller::GetRecord()
{
    return Position(0) ? m_nodes.front().cursor.get() : nullptr;
}

int CTemplateFiller::NodeFor(int parent, int linkField, CRegister* target)
{
    // Two templates that follow the same link from the same node share one node, and so one read
    // of the linked record.
    for (size_t n = 0; n < m_nodes.size(); ++n)
        if (m_nodes[n].parent == parent && m_nodes[n].linkField == linkField) return int(n);
    // Position reads the linked record's number through the parent's cursor, so the parent must
    // fetch the link field too.
    CIdArray& fields = m_nodes[size_t(parent)].fields;
    if (fields.Find(linkField) < 0) fields.Add(DWORD(linkField));
    CNode node;
    node.reg = target;
    node.parent = parent;
    node.linkField = linkField;
    // The push may move the nodes in memory, so they are referred to by index and the field list
    // above is not touched after it.
    m_nodes.push_back(std::move(node));
    return int(m_nodes.size()) - 1;
}

// With a link key Father, "FatherName" moves to the node of the linked record and goes on with
// Name there, while "Father..Name" drops the key and the dots and goes on with Name on the same
// node. A return of -1 may leave nodes already made for the links; they take a cursor but are
// positioned only when some field needs them.
int CTemplateFiller::Compile(const CString& field)
{
    // The steps of ResolveFieldText, taken once: link keys lead from record to record, "Key.." stays.
    int node = 0;
    CString rest = field;
    for (;;) {
        CRegister& reg = *m_nodes[size_t(node)].reg;
        const CRecordSchema& schema = *reg.GetSchema();
        const int k = FindLinkKey(schema, rest);
        if (k < 0) {
            // A prefix of the record type's own names a record that differs by record.
            CString probe = rest;
            CRegister* linkedRegister = nullptr;
            int linked = CRegister::kNoRecord;
            if (reg.GetPrototype()->ResolveIndexedLink(CRegister::kNoRecord, probe, linked, linkedRegister))
                return -1;
            break;
        }
        const int keyLength = schema.m_linkKeys[k].GetLength();
        if (FollowsWithDots(rest, keyLength)) {
            rest = rest.Mid(keyLength + 2);
            continue;
        }
        const int linkField = int(schema.m_linkFieldsByKey[k]);
        CRegister* target = GetLinkTarget(reg, linkField);
        if (!target) return -1;
        node = NodeFor(node, linkField, target);
        rest = rest.Mid(keyLength);
    }
    if (rest.IsEmpty()) return -1;
    CStoredReference stored;
    stored.node = node;
    CRegister& reg = *m_nodes[size_t(node)].reg;
    SplitFieldReference(reg, rest, stored.parts);
    const CRecordSchema& schema = *reg.GetSchema();
    const int fieldId = stored.parts.fieldId;
    if (stored.parts.IsDocumentField()) return -1;
    CIdArray wanted;
    if (fieldId == 0) {
        // A name the type computes, read as ResolveFieldReference reads it, when the type tells the
        // fields it reads.
        const CString& name = stored.parts.name;
        if (name.CompareNoCase("RecordID") == 0 ||
            !(schema.m_names.PLookup(name) || schema.IsComputedKey(name)) ||
            !reg.GetPrototype()->GetComputedFieldInputs(name, stored.inputs))
            return -1;
        stored.computed = TRUE;
        for (INT_PTR i = 0; i < stored.parts.arguments.GetSize(); ++i)
            stored.joinedArguments += (i ? "," : "") + stored.parts.arguments[i];
        wanted = stored.inputs;
    } else {
        // Only the value of a field the record stores is read through the cursor.
        if (stored.parts.namesField || schema.m_storedFields.IndexOf(fieldId) < 0 ||
            schema.m_linkCountFields.IndexOf(fieldId) >= 0)
            return -1;
        wanted.Add(DWORD(fieldId));
        // AppendField tests the titles through the same cursor, so they are fetched along with the
        // field.
        if (stored.parts.HighlightsTitles())
            for (const int title : stored.parts.titleFields)
                if (title != 0 && schema.m_storedFields.IndexOf(title) >= 0) wanted.Add(DWORD(title));
    }
    CIdArray& fields = m_nodes[size_t(node)].fields;
    for (INT_PTR i = 0; i < wanted.GetSize(); ++i)
        if (fields.Find(int(wanted[i])) < 0) fields.Add(wanted[i]);
    m_stored.push_back(stored);
    return int(m_stored.size()) - 1;
}

void CTemplateFiller::MoveTo(int r)
{
    if (!m_bCursorsMade) {
        for (CNode& node : m_nodes)
            node.cursor = std::make_unique<CRecordCursor>(*node.reg, node.fields);
        m_bCursorsMade = TRUE;
    }
    m_nRecord = r;
    for (CNode& node : m_nodes)
        node.positioned = FALSE;
}

BOOL CTemplateFiller::Position(int n)
{
    CNode& node = m_nodes[size_t(n)];
    if (node.positioned) return node.hasRecord;
    // Marked before the search, so a missing record is remembered and not looked for again by the
    // next field.
    node.positioned = TRUE;
    int record = m_nRecord;
    // If record 5 links to record 12, node 0 goes to 5 and this node to 12; with no parent record
    // or no link there is nothing to move to.
    if (node.parent >= 0)
        record = Position(node.parent)
                     ? m_nodes[size_t(node.parent)].cursor->GetInt(node.linkField, CRegister::kNoRecord)
                     : CRegister::kNoRecord;
    node.hasRecord = record != CRegister::kNoRecord && node.cursor->MoveTo(record);
    return node.hasRecord;
}

void CTemplateFiller::AppendField(CString& out, const CPiece& piece)
{
    CString value;
    if (piece.stored < 0) {
        const CString reference = piece.nested
                                      ? m_reg.FormatRecordName(m_nRecord, piece.field, m_strFieldPrefix,
                                                               m_strCaretPrefix, m_nOptions)
                                      : piece.field;
        ResolveFieldText(value, m_reg, m_nRecord, reference, m_nOptions);
    } else {
        const CStoredReference& stored = m_stored[size_t(piece.stored)];
        CNode& node = m_nodes[size_t(stored.node)];
        // Position is called for either kind of reference, so hasRecord in the next branch belongs
        // to the current record.
        if (Position(stored.node) && stored.computed) {
            value = Compute(node, stored);
        } else if (node.hasRecord) {
            const CFieldType* pValue = node.cursor->GetValue(stored.parts.fieldId);
            // With highlighted titles the value appears only if at least one of the titles is
            // shown; without them it is not held back.
            BOOL titled = TRUE;
            if (stored.parts.HighlightsTitles()) {
                titled = FALSE;
                for (const int title : stored.parts.titleFields)
                    titled = titled ||
                             (title != 0 && IsTitleShown(node.cursor->GetValue(title), *node.reg->GetSchema(),
                                                         node.cursor->GetRecordNumber()));
            }
            if (pValue && !pValue->m_bEmpty && titled)
                pValue->GetOutputText(value, *node.reg->GetSchema(), node.cursor->GetRecordNumber(),
                                      stored.parts.arguments, m_nOptions);
        }
        // The conversion also runs on an empty value, as when the link leads to no record.
        if (stored.parts.convert) stored.parts.conversion.Apply(value);
    }
    out += value;
}

CString CTemplateFiller::Compute(CNode& node, const CStoredReference& reference)
{
    // The bare record is kept from record to record and given just the listed inputs, so a
    // computation must not depend on a field that GetComputedFieldInputs leaves out.
    if (!node.bare) node.bare.reset(node.reg->CreateRecordObject());
    CPartialRecord::CopyFields(*node.cursor, reference.inputs, *node.bare);
    return node.bare->GetComputedFieldValue(reference.parts.name, reference.joinedArguments, m_nOptions);
}

CString CTemplateFiller::Fill(int n)
{
    const CTemplate& filled = m_templates[size_t(n)];
    if (!filled.hasFields) return filled.pieces.front().literal;
    // The limit stops a field whose resolving leads back into filling; text without fields has
    // already been returned and comes out at any depth.
    if (CFieldNestingGuard::IsAtLimit()) return CString();
    CFieldNestingGuard nesting;
    CString out;
    for (const CPiece& piece : filled.pieces) {
        out += piece.literal;
        if (!piece.field.IsEmpty()) AppendField(out, piece);
    }
    return out;
}

// The template number comes from the filler, so m_filler must stay declared before m_nTemplate:
// members are initialised in that order.
CRecordNameReader::CRecordNameReader(CRegister& reg)
    : m_filler(reg, "", nullptr, 0), m_nTemplate(m_filler.Add(reg.GetSchema()->m_strNameFormat))
{
}

CString CRecordNameReader::GetName(int r)
{
    m_filler.MoveTo(r);
    // Markup is expanded after filling, so markup that comes in with a field's value is expanded
    // as well.
    return ExpandNameMarkup(m_filler.Fill(m_nTemplate));
}
