#include "persist/ByteBuffer.h"
#include "persist/FileFormatException.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactRecord.h"
#include "records/contacts/ContactSchema.h"
#include "resources/resource.h"
#include "store/registers/Cluster.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

#include <vector>

using namespace archive_hex;

namespace {

// A stored cluster of contacts whose slot 0 holds a live count of 0 and the value block given, laid out
// by hand: tag, format 1, one-byte offsets with their attribute words and check value, then the data.
std::vector<BYTE> ClusterWithBlock(const std::vector<BYTE>& block)
{
    std::vector<BYTE> data(4, 0);
    data.insert(data.end(), block.begin(), block.end());
    std::vector<BYTE> out;
    auto put = [&out](DWORD v, int size) {
        for (int i = 0; i < size; ++i)
            out.push_back(BYTE(v >> (8 * i)));
    };
    CCheckFold fold;
    put(CCluster::kTag, 2);
    put(1, 2);
    put(0, 1);
    fold.Byte(0);
    for (int i = 0; i < CCluster::kOffsets; ++i) {
        const DWORD offset = i == 0 ? 0 : i == 1 ? 4 : DWORD(data.size());
        put(offset, 1);
        fold.Byte(BYTE(offset));
    }
    for (int s = 0; s < CCluster::kSlots; ++s) {
        put(0, 2);
        fold.Byte(0).Byte(0);
    }
    put(fold.Value(), 2);
    CCheckFold blockFold;
    put(0xFD04, 2);
    put(0, 2);
    put(DWORD(data.size()), 4);
    blockFold.Dword(DWORD(data.size())).Bytes(data);
    out.insert(out.end(), data.begin(), data.end());
    put(blockFold.Value(), 2);
    return out;
}

std::string HexOf(const std::vector<BYTE>& bytes)
{
    return Hex(bytes.data(), bytes.size());
}

// A stored contact of a later version than this program writes, or cut short, is a corrupt file when
// the register reads it: an error the command's handler reports, never a crash or wrong values.
TEST(ContactDamage, ADamagedStoredContactRaisesTheCorruptFileError)
{
    CContactRecord contact;
    contact.SetFieldText(contact_fields::kSurname, "Smith");
    CByteBuffer packed;
    contact.PackValues(nullptr, packed);
    const std::vector<BYTE> sound(packed.GetData(), packed.GetData() + packed.GetSize());
    std::vector<BYTE> later = sound;
    later[1] = 10;
    const std::vector<BYTE> cut(sound.begin(), sound.begin() + 5);

    for (const std::vector<BYTE>* block :
         std::initializer_list<const std::vector<BYTE>*>{&sound, &later, &cut}) {
        CRegisterTable table;
        CRegister contacts;
        contacts.Attach(table, ContactSchema());
        BeginTableTransaction(table, 0);
        contacts.CommitNewRecord(contacts.CreateRecord(nullptr, nullptr, 0, nullptr));
        EndTableTransaction(table, TRUE, 0, FALSE);
        contacts.GetCluster(0)->Pack(contacts.m_allocated.GetWord(0));
        Loaded(HexOf(ClusterWithBlock(*block)), [&](CArchive& ar) { contacts.GetCluster(0)->Serialize(ar); });
        if (block == &sound) {
            EXPECT_STREQ(contacts.GetRecord(0)->GetFieldText(contact_fields::kSurname, 0), "Smith");
            continue;
        }
        try {
            contacts.GetRecord(0);
            ADD_FAILURE() << "no error";
        } catch (CFileFormatException& e) {
            EXPECT_EQ(e.m_nMessageId, IDS_FILE_INVALID_CLUSTER);
        }
    }
}

} // namespace
