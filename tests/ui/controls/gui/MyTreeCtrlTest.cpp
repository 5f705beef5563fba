// The chooser tree: showing the node of a key, the selected key, the selection a dialog requires, the
// folder pictures on expanding and collapsing, and the label that deletes itself.

#include "ui/controls/gui/MyTreeCtrl.h"

#include "platform/base/Exception.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/MessageRecorder.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/dialogs/MyStatic.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kChooserTreeId = 300;

// A selectable node whose key is also its label. It leaves FindByKey to the base class, unlike the
// folder below.
class CFormLeaf : public CTreeNode
{
public:
    explicit CFormLeaf(const char* key) : m_key(key) {}
    BOOL IsSelectable() override { return TRUE; }
    void InsertInto(CMyTreeCtrl* pTree, HTREEITEM hParent) override
    {
        m_hItem = pTree->InsertItem(m_key, hParent);
        // The item data is the link from a tree item back to its node. The node must therefore
        // outlive the item.
        pTree->SetItemData(m_hItem, DWORD_PTR(this));
    }
    CString GetKey() override { return m_key; }
    CString m_key;
};

class CFormFolder : public CTreeNode
{
public:
    explicit CFormFolder(const char* name) : m_name(name) {}
    BOOL IsSelectable() override { return FALSE; }
    // The folder's own item comes first, because the children need its handle as their parent.
    // Each child folder repeats this for its own children.
    void InsertInto(CMyTreeCtrl* pTree, HTREEITEM hParent) override
    {
        m_hItem = pTree->InsertItem(m_name, hParent);
        pTree->SetItemData(m_hItem, DWORD_PTR(this));
        pTree->SetItemImage(m_hItem, m_nClosedImage, m_nClosedImage);
        for (const auto& child : m_children)
            child->InsertInto(pTree, m_hItem);
    }
    // The search goes depth first and the first match wins. The folder's own name is not compared,
    // so a folder cannot be found by it.
    CTreeNode* FindByKey(LPCTSTR lpszKey) override
    {
        for (const auto& child : m_children) {
            if (CTreeNode* found = child->FindByKey(lpszKey)) return found;
        }
        return nullptr;
    }
    CString m_name;
    std::vector<std::unique_ptr<CTreeNode>> m_children;
};

class MyTreeCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The image list is global and may already be filled by another test, so it is built only
        // when empty. The blank strip holds 16 pictures of 16 by 15 pixels, enough for the folder
        // pictures 12 and 13.
        if (g_buttonImages.GetImageCount() == 0) {
            QImage strip(16 * 16, 15, QImage::Format_RGB32);
            strip.fill(Qt::white);
            CreateButtonImages(strip);
        }
        ASSERT_TRUE(m_dialog.CreateIndirect(MakeTemplate()));
        // The flag is set before the exchange that ties m_tree to the dialog's control. Items can
        // be inserted only after that exchange.
        m_tree.m_bImages = TRUE;
        CDataExchange dx(&m_dialog, FALSE);
        DDX_TreeCtrl(&dx, kChooserTreeId, m_tree);
        auto litters = std::make_unique<CFormFolder>("Litters");
        litters->m_children.push_back(std::make_unique<CFormLeaf>("Litter card"));
        // The plain pointer is taken before the folder is moved into its parent. It stays valid,
        // since the move hands over ownership and leaves the object where it is.
        m_litters = litters.get();
        auto cards = std::make_unique<CFormFolder>("Cards");
        cards->m_children.push_back(std::make_unique<CFormLeaf>("Cage card"));
        cards->m_children.push_back(std::move(litters));
        m_cards = cards.get();
        m_root.m_children.push_back(std::move(cards));
        // Gives the tree Forms > Cards, with "Cage card" and Litters under Cards, and "Litter
        // card" under Litters.
        m_root.InsertInto(&m_tree, TVI_ROOT);
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    static CDialogTemplate MakeTemplate();
    // Runs one exchange; false when it failed.
    bool Save(CString& key, UINT flags)
    {
        // TRUE makes this a saving exchange, from the control into key. A refused selection
        // arrives as a CUserException, which is turned into the result here.
        CDataExchange dx(&m_dialog, TRUE);
        try {
            DDX_TreeSelection(&dx, kChooserTreeId, m_tree, key, "a form template", flags);
        } catch (CUserException&) {
            return false;
        }
        return true;
    }
    // Returns the picture for the unselected state; -1 remains if the tree does not fill it in.
    int Image(HTREEITEM item)
    {
        int image = -1;
        int selected = -1;
        m_tree.GetItemImage(item, image, selected);
        return image;
    }

    CDialog m_dialog;
    CMyTreeCtrl m_tree;
    CFormFolder m_root{"Forms"};
    CFormFolder* m_cards = nullptr;
    CFormFolder* m_litters = nullptr;
};

CDialogTemplate MyTreeCtrlTest::MakeTemplate()
{
    CDialogTemplateItem tree = TemplateItem(-1, kChooserTreeId, WS_BORDER | WS_TABSTOP, 5, 5, 150, 110);
    // The template item gets its window class by name here, in place of a class number.
    tree.m_strClass = "SysTreeView32";
    // The "::" is needed: inside this member the plain name would find the member itself, not the
    // helper function.
    return ::MakeTemplate(WS_POPUP | WS_CAPTION, 160, 120, "Forms", {tree});
}

TEST_F(MyTreeCtrlTest, ShowsTheNodeOfAKeyAndReadsTheSelectedKey)
{
    // Showing a node opens the folders above it but is not relied on to select it, so the test
    // selects the leaf itself.
    EXPECT_EQ(1, m_tree.ShowNodeByKey("Litter card", 0));
    EXPECT_TRUE(m_tree.GetItemState(m_litters->m_hItem, TVIS_EXPANDED) & TVIS_EXPANDED);
    m_tree.SelectItem(m_litters->m_children[0]->m_hItem);
    CString key;
    EXPECT_TRUE(Save(key, 1));
    EXPECT_STREQ("Litter card", key);

    // A key that no node has: the top level collapses, the selection stays.
    EXPECT_EQ(0, m_tree.ShowNodeByKey("litter card", 0));
    EXPECT_FALSE(m_tree.GetItemState(m_cards->m_hItem, TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_EQ(m_litters->m_children[0]->m_hItem, m_tree.GetSelectedItem());
}

TEST_F(MyTreeCtrlTest, RequiredSelectionRefusesAFolder)
{
    CMessageRecorder messages;
    m_tree.SelectItem(m_cards->m_hItem);
    CString key = "old";
    EXPECT_FALSE(Save(key, 1));
    // The message is put together from the phrase "a form template", which Save passes to the
    // exchange.
    EXPECT_EQ(std::vector<std::string>{"Please select a form template."}, messages.Texts());
    // Without the flag an empty key is fine.
    EXPECT_TRUE(Save(key, 0));
    // The folder supplies no key, so the old value "old" is overwritten with an empty string and
    // does not linger.
    EXPECT_STREQ("", key);
}

TEST_F(MyTreeCtrlTest, FoldersShowTheirOpenAndClosedPictures)
{
    // The picture follows the folder's state through Expand alone: 12 while closed, 13 while open,
    // and 12 again after collapsing.
    EXPECT_EQ(12, Image(m_cards->m_hItem));
    m_tree.Expand(m_cards->m_hItem, TVE_EXPAND);
    EXPECT_EQ(13, Image(m_cards->m_hItem));
    m_tree.Expand(m_cards->m_hItem, TVE_COLLAPSE);
    EXPECT_EQ(12, Image(m_cards->m_hItem));
}

TEST(MyStatic, DeletesItselfOnlyWhenAsked)
{
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, "PellidorMyStaticTest", "", WS_OVERLAPPED, CRect(0, 0, 100, 40), nullptr, 0));
    // This label must come from the heap, since it deletes itself with its window. The second one
    // is a local and keeps the flag unset, because deleting a local object would be an error.
    auto* label = new CMyStatic;
    label->m_bAutoDelete = TRUE;
    ASSERT_TRUE(label->Create("Sire", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &parent, 5));
    CMyStatic kept;
    ASSERT_TRUE(kept.Create("Dam", WS_CHILD | WS_VISIBLE, CRect(0, 20, 50, 40), &parent, 6));
    parent.DestroyWindow(); // a leak checker would see the first label if it stayed
    // The object outlives its window, and its handle is cleared when the parent takes the window
    // down.
    EXPECT_EQ(nullptr, kept.m_hWnd);
}

} // namespace
