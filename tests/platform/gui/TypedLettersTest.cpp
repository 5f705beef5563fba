// Letters that Windows-1252 lacks, typed, pasted and dropped into the real text boxes: refused or
// written in plain Latin letters, each time with a hint beside the box, and never kept as "?" in silence.

#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"

#include "platform/base/Codepage.h"
#include "platform/gui/Button.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/LetterGate.h"
#include "platform/gui/OleDropTarget.h"
#include "platform/gui/QtText.h"
#include "platform/gui/Static.h"
#include "platform/gui/TreeCtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class ERoad
{
    kTyped,
    kPasted,
    kDropped,
};

struct SLetterCase
{
    ERoad road;
    const char* incoming; // UTF-8
    const char* kept;     // UTF-8, what the box holds afterwards
    const char* hint;     // UTF-8, a part of the hint shown; null for none
};

// The same for every box: letters the code page lacks typed are refused one by one; pasted or dropped
// they take their Latin spellings (Polish letters their plain forms, Cyrillic its Latin letters), and a
// text with a character that has none (an emoji) is refused whole; Western European letters go in as
// they came, on every road.
const SLetterCase kCases[] = {
    {ERoad::kTyped, "Łucja", "ucja", "Ł cannot be kept, so it was not typed."},
    {ERoad::kTyped, "Борис", "", "с cannot be kept, so it was not typed."},
    {ERoad::kTyped, "И", "", "И cannot be kept, so it was not typed."},
    {ERoad::kTyped, "Zürich", "Zürich", nullptr},
    {ERoad::kPasted, "Łucja Wiśniewska", "Lucja Wisniewska",
     "written in plain Latin letters: Ł as L, ś as s."},
    {ERoad::kPasted, "Иван", "Ivan", "written in plain Latin letters: И as I, в as v, а as a, н as n."},
    {ERoad::kPasted, "Bella 🐹", "", "The text was not taken: 🐹 cannot be kept."},
    {ERoad::kPasted, "Zürich Ærø", "Zürich Ærø", nullptr},
    {ERoad::kDropped, "Wiśniewska", "Wisniewska", "ś as s"},
    {ERoad::kDropped, "Гриша", "Grisha", "ш as sh"},
    // Each letter named as the whole text spells it: и is y in a Ukrainian name, as the box then reads.
    {ERoad::kPasted, "Білий", "Bilyy", "л as l, и as y, й as y."},
    // A script without capitals: each word of its spelling begins with one, as a name is written.
    {ERoad::kPasted, "王伟", "Wang Wei", "王 as Wang, 伟 as Wei."},
    {ERoad::kDropped, "Борис 🐭", "", "🐭 cannot be kept"},
    {ERoad::kDropped, "Café Noël", "Café Noël", nullptr},
};

QString FromUtf8(const char* text)
{
    return QString::fromUtf8(text);
}

QLabel* ShownHint()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == kLetterHintName && window->isVisible())
            return qobject_cast<QLabel*>(window);
    }
    return nullptr;
}

// Whether the hint reads whole: its text, wrapped as the label wraps it, stands within the label's margins,
// neither its first line nor its last cut off.
bool ReadsWhole(const QLabel& hint)
{
    const int margin = hint.margin();
    const QRect room = hint.contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin));
    const QRect needed =
        hint.fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, hint.text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void CloseHints()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == kLetterHintName) window->close();
    }
}

// Each character as a key of its own would type it. QTest::keyClicks cannot: it carries only Latin-1.
void TypeKeys(QWidget* box, const QString& text)
{
    for (const char32_t u : text.toUcs4()) {
        const QString letter = QString::fromUcs4(&u, 1);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(letter.toUpper().at(0).unicode()), letter,
                            Qt::NoModifier);
    }
}

void Paste(QWidget* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void Drop(QWidget* target, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

// One text box as the test drives it: made empty and ready, then its text as the program reads it.
struct SBox
{
    std::function<QWidget*()> open;       // the widget keys and pastes go to
    std::function<QWidget*()> dropTarget; // the widget a drop lands on
    std::function<CString()> kept;
};

// Runs every case through the box's real roads.
void RunCases(const SBox& box)
{
    for (const SLetterCase& c : kCases) {
        SCOPED_TRACE(c.incoming);
        CloseHints();
        QWidget* widget = box.open();
        ASSERT_NE(widget, nullptr);
        const QString incoming = FromUtf8(c.incoming);
        switch (c.road) {
        case ERoad::kTyped:
            TypeKeys(widget, incoming);
            break;
        case ERoad::kPasted:
            Paste(widget, incoming);
            break;
        case ERoad::kDropped:
            Drop(box.dropTarget(), incoming);
            break;
        }
        const QLabel* hint = ShownHint();
        if (c.hint) {
            ASSERT_NE(hint, nullptr);
            EXPECT_TRUE(hint->text().contains(FromUtf8(c.hint))) << hint->text().toStdString();
            EXPECT_TRUE(hint->text().contains("Western European")) << hint->text().toStdString();
            EXPECT_TRUE(ReadsWhole(*hint)) << hint->text().toStdString();
        } else {
            EXPECT_EQ(hint, nullptr);
        }
        EXPECT_EQ(std::string(box.kept()), Utf8ToCp1252(c.kept));
    }
}

// Accepts every label edit, as the file tree does.
class CLabelParent : public CWnd
{
protected:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        if (reinterpret_cast<NMHDR*>(lParam)->code == TVN_ENDLABELEDIT) *pResult = TRUE;
        return TRUE;
    }
};

class TypedLettersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            m_parent.CreateEx(0, "PellidorTestWindow", "", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0));
    }
    void TearDown() override { CloseHints(); }

    // An edit box of either kind: emptied and given the focus.
    SBox EditBox(CEdit& edit)
    {
        return {[&edit] {
                    edit.SetWindowText("");
                    edit.SetFocus();
                    return edit.GetQWidget();
                },
                [&edit]() -> QWidget* {
                    auto* plain = qobject_cast<QPlainTextEdit*>(edit.GetQWidget());
                    return plain ? plain->viewport() : edit.GetQWidget();
                },
                [&edit] {
                    CString text;
                    edit.GetWindowText(text);
                    return text;
                }};
    }

    CLabelParent m_parent;
};

TEST_F(TypedLettersTest, OneLineEditRefusesOrWritesPlainlyWithAHint)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 300, 30), &m_parent, 1));
    RunCases(EditBox(edit));
}

TEST_F(TypedLettersTest, EditOfSeveralLinesRefusesOrWritesPlainlyWithAHint)
{
    CEdit edit;
    ASSERT_TRUE(
        edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE, CRect(10, 10, 300, 100), &m_parent, 2));
    RunCases(EditBox(edit));
}

TEST_F(TypedLettersTest, ComboBoxEditPartRefusesOrWritesPlainlyWithAHint)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(10, 10, 300, 200), &m_parent, 3));
    combo.AddString("Agouti");
    QLineEdit* line = qobject_cast<QComboBox*>(combo.GetQWidget())->lineEdit();
    ASSERT_NE(line, nullptr);
    RunCases({[&] {
                  combo.SetWindowText("");
                  line->setFocus();
                  return line;
              },
              [line] { return line; },
              [&combo] {
                  CString text;
                  combo.GetWindowText(text);
                  return text;
              }});
}

TEST_F(TypedLettersTest, TreeLabelEditorRefusesOrWritesPlainlyWithAHint)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_EDITLABELS, CRect(10, 10, 300, 200), &m_parent, 4));
    const HTREEITEM item = tree.InsertItem("Bramble");
    auto* view = qobject_cast<QTreeWidget*>(tree.GetQWidget());
    ASSERT_NE(view, nullptr);
    QLineEdit* editor = nullptr;
    RunCases({[&]() -> QWidget* {
                  if (!tree.EditLabel(item)) return nullptr;
                  editor = view->findChild<QLineEdit*>();
                  if (editor) editor->clear();
                  return editor;
              },
              [&] { return editor; },
              [&] {
                  // The label is what the ended edit left.
                  QTest::keyClick(editor, Qt::Key_Return);
                  PumpPending();
                  return tree.GetItemText(item);
              }});
}

TEST_F(TypedLettersTest, InputMethodCommitIsTypingAndPlainSignsNeedNoHint)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 300, 30), &m_parent, 5));
    const SBox box = EditBox(edit);
    struct Case
    {
        const char* commit;
        const char* kept;
        bool hint;
    };
    const Case cases[] = {
        {"Łucja", "", true},
        {"Zoë", "Zoë", false},
        // The same letter in two parts, as some systems write it, is the letter the program keeps.
        {"Zu\u0308rich", "Zürich", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commit);
        CloseHints();
        QInputMethodEvent commit;
        commit.setCommitString(FromUtf8(c.commit));
        QCoreApplication::sendEvent(box.open(), &commit);
        EXPECT_EQ(ShownHint() != nullptr, c.hint);
        EXPECT_EQ(std::string(box.kept()), Utf8ToCp1252(c.kept));
    }
}

TEST_F(TypedLettersTest, BoxMenuPasteAndProgramsPasteFollowTheSameRule)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 300, 30), &m_parent, 7));
    const SBox box = EditBox(edit);
    auto* line = qobject_cast<QLineEdit*>(box.open());
    QGuiApplication::clipboard()->setText(FromUtf8("Łucja Wiśniewska"));
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5), line->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(line, &menuEvent);
    QMenu* menu = line->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().contains("Paste")) paste = action;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    ASSERT_NE(ShownHint(), nullptr);
    EXPECT_TRUE(ShownHint()->text().contains(FromUtf8("Ł as L, ś as s")));
    EXPECT_EQ(std::string(box.kept()), "Lucja Wisniewska");

    CloseHints();
    box.open();
    QGuiApplication::clipboard()->setText(FromUtf8("Борис"));
    edit.Paste();
    EXPECT_NE(ShownHint(), nullptr);
    EXPECT_EQ(std::string(box.kept()), "Boris");

    CloseHints();
    box.open();
    QGuiApplication::clipboard()->setText(FromUtf8("Борис 🐭"));
    edit.Paste();
    EXPECT_NE(ShownHint(), nullptr);
    EXPECT_EQ(std::string(box.kept()), "");
}

// A drop target of the program's own, as the edits with drag and drop take text.
class CTextDropTarget : public COleDropTarget
{
public:
    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* data, DWORD, CPoint) override { return Effect(data); }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject* data, DWORD, CPoint) override { return Effect(data); }
    BOOL OnDrop(CWnd* pWnd, COleDataObject* data, DROPEFFECT, CPoint) override
    {
        std::string bytes;
        if (!data->GetData(CF_TEXT, bytes)) return FALSE;
        static_cast<CEdit*>(pWnd)->ReplaceSel(bytes.c_str());
        return TRUE;
    }

private:
    static DROPEFFECT Effect(COleDataObject* data)
    {
        return data->IsDataAvailable(CF_TEXT) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }
};

TEST_F(TypedLettersTest, ProgramsOwnDropTargetGetsPlainFormsOrNoTextWithAHint)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 300, 30), &m_parent, 6));
    CTextDropTarget target;
    ASSERT_TRUE(target.Register(&edit));
    const SBox box = EditBox(edit);
    for (const SLetterCase& c : kCases) {
        if (c.road != ERoad::kDropped) continue;
        SCOPED_TRACE(c.incoming);
        CloseHints();
        Drop(box.open(), FromUtf8(c.incoming));
        EXPECT_EQ(ShownHint() != nullptr, c.hint != nullptr);
        EXPECT_EQ(std::string(box.kept()), Utf8ToCp1252(c.kept));
    }
}

TEST_F(TypedLettersTest, AGoodPasteOrKeyTakesDownAPastesHintAndATypedLettersHintStaysWhileTypingOn)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 300, 30), &m_parent, 8));
    QWidget* box = EditBox(edit).open();

    Paste(box, FromUtf8("Bella 🐹"));
    ASSERT_NE(ShownHint(), nullptr);
    Paste(box, "Bella");
    EXPECT_EQ(ShownHint(), nullptr) << "a good paste after a refused one";

    Paste(box, FromUtf8(" Иван"));
    ASSERT_NE(ShownHint(), nullptr);
    TypeKeys(box, "a");
    EXPECT_EQ(ShownHint(), nullptr) << "a good key after a paste that took Latin spellings";

    QTest::keyClick(box, Qt::Key_Shift);
    TypeKeys(box, FromUtf8("Ł"));
    ASSERT_NE(ShownHint(), nullptr);
    TypeKeys(box, "ucja");
    EXPECT_NE(ShownHint(), nullptr) << "the breeder types on: the hint speaks of this text";
    Paste(box, FromUtf8(" Zoë"));
    EXPECT_EQ(ShownHint(), nullptr) << "a good paste after a refused key";

    Drop(box, FromUtf8("Борис 🐭"));
    ASSERT_NE(ShownHint(), nullptr);
    Drop(box, FromUtf8(" Café"));
    EXPECT_EQ(ShownHint(), nullptr) << "a good drop";
    EXPECT_EQ(std::string(EditBox(edit).kept()), Utf8ToCp1252("Bella Ivanaucja Zoë Café"));
}

// A window of the program's kind, laid out as a record's dialog: each row a label and its box, the
// sex's radio buttons and the roles' check boxes in rows of their own, inside a group box.
class CHintPlaceTest : public ::testing::Test
{
protected:
    struct SRow
    {
        const char* label;
        int nBoxes; // 0: an edit box across the row; else so many buttons side by side
        DWORD buttonStyle;
    };
    // More rows than a window of 260 pixels holds, each of the kinds a record window has.
    inline static const std::vector<SRow> kCrowdedRows = {{"Name", 0, 0},
                                                          {"Sex", 3, BS_AUTORADIOBUTTON},
                                                          {"Roles", 3, BS_AUTOCHECKBOX},
                                                          {"Breed", 0, 0},
                                                          {"Colour", 0, 0},
                                                          {"Markings", 0, 0},
                                                          {"Owner", 0, 0},
                                                          {"Breeder", 0, 0},
                                                          {"Notes", 0, 0}};

    void Open(const CRect& place, const std::vector<SRow>& rows)
    {
        ASSERT_TRUE(m_window.CreateEx(0, "PellidorTestWindow", "Hint place", WS_OVERLAPPED | WS_VISIBLE,
                                      place, nullptr, 0));
        CRect client;
        m_window.GetClientRect(client);
        ASSERT_TRUE(m_group.Create("Cavy", WS_CHILD | WS_VISIBLE | BS_GROUPBOX,
                                   CRect(4, 2, client.right - 4, client.bottom - 4), &m_window, 99));
        int top = 20;
        UINT id = 100;
        for (const SRow& row : rows) {
            auto label = std::make_unique<CStatic>();
            ASSERT_TRUE(
                label->Create(row.label, WS_CHILD | WS_VISIBLE, CRect(12, top, 80, top + 20), &m_window));
            m_labels.push_back(std::move(label));
            if (row.nBoxes == 0) {
                auto edit = std::make_unique<CEdit>();
                ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                                         CRect(84, top, client.right - 12, top + 20), &m_window, id++));
                m_edits.push_back(std::move(edit));
            } else {
                const int width = (client.right - 96) / row.nBoxes;
                for (int i = 0; i < row.nBoxes; ++i) {
                    auto button = std::make_unique<CButton>();
                    ASSERT_TRUE(button->Create(row.label, WS_CHILD | WS_VISIBLE | row.buttonStyle,
                                               CRect(84 + i * width, top, 80 + (i + 1) * width, top + 20),
                                               &m_window, id++));
                    m_buttons.push_back(std::move(button));
                }
            }
            top += 26;
        }
        m_window.ShowWindow(SW_SHOWNORMAL);
        PumpPending();
    }

    // The window's controls the hint covers: their texts.
    std::vector<std::string> Covered(const QLabel& hint) const
    {
        const QRect shown(hint.pos(), hint.size());
        std::vector<std::string> covered;
        for (QWidget* control : m_window.GetQWidget()->findChildren<QWidget*>()) {
            if (control == m_group.GetQWidget() || !control->isVisible() || control->isWindow()) continue;
            if (shown.intersects(QRect(control->mapToGlobal(QPoint(0, 0)), control->size()))) {
                CString text;
                if (CWnd* pWnd = CWnd::FromQWidget(control)) pWnd->GetWindowText(text);
                covered.push_back(std::string(text) + " (" + control->metaObject()->className() + ")");
            }
        }
        return covered;
    }

    // The window and its hint as they stand on the screen, for a look.
    void Picture(const QLabel& hint, const char* name) const
    {
        if (ShotFolder().IsEmpty()) return;
        // The window's client as it stands, without a drawn caption, so that the places match.
        const QPixmap window = m_window.GetQWidget()->grab();
        const QRect frame = m_window.GetQWidget()->geometry();
        const QRect both = frame.united(QRect(hint.pos(), hint.size()));
        QImage picture(both.size(), QImage::Format_ARGB32);
        picture.fill(Qt::darkGray);
        QPainter painter(&picture);
        painter.drawPixmap(frame.topLeft() - both.topLeft(), window);
        painter.drawPixmap(hint.pos() - both.topLeft(), const_cast<QLabel&>(hint).grab());
        painter.end();
        const CString folder = ShotFolder();
        picture.save(ToQString(folder + "/" + name + ".png"));
    }

    void TearDown() override
    {
        CloseHints();
        if (m_window.m_hWnd) m_window.DestroyWindow();
    }

    CWnd m_window;
    CButton m_group;
    std::vector<std::unique_ptr<CStatic>> m_labels;
    std::vector<std::unique_ptr<CEdit>> m_edits;
    std::vector<std::unique_ptr<CButton>> m_buttons;
};

TEST_F(CHintPlaceTest, TheHintOfEveryBoxCoversNoControlOfAWindowWithoutRoom)
{
    // The rows leave no room inside the window: the hint of each box stands beside the window at the
    // box's height, or just below the last box.
    Open(CRect(60, 40, 420, 300), kCrowdedRows);
    for (const auto& edit : m_edits) {
        edit->SetFocus();
        Paste(edit->GetQWidget(), FromUtf8("Bella 🐹"));
        const QLabel* hint = ShownHint();
        ASSERT_NE(hint, nullptr);
        const QRect box(edit->GetQWidget()->mapToGlobal(QPoint(0, 0)), edit->GetQWidget()->size());
        SCOPED_TRACE(box.top());
        EXPECT_EQ(Covered(*hint), std::vector<std::string>{});
        EXPECT_TRUE(ReadsWhole(*hint));
        EXPECT_TRUE(hint->y() == box.top() || hint->y() > box.bottom())
            << "beside the box's row, or below it";
        EXPECT_LT(hint->y(), box.bottom() + box.height()) << "near the box";
        EXPECT_TRUE(hint->screen()->availableGeometry().contains(QRect(hint->pos(), hint->size())));
        if (edit == m_edits.front()) Picture(*hint, "letter-hint-beside-window");
    }
}

TEST_F(CHintPlaceTest, TheHintStandsBelowABoxWithRoomBelowAndNeverOverTheRowBelow)
{
    Open(CRect(60, 40, 460, 400), {{"Name", 0, 0}, {"Sex", 3, BS_AUTORADIOBUTTON}, {"Notes", 0, 0}});
    m_edits.back()->SetFocus();
    Paste(m_edits.back()->GetQWidget(), FromUtf8("Bella 🐹"));
    const QLabel* hint = ShownHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(Covered(*hint), std::vector<std::string>{});
    const QWidget* notes = m_edits.back()->GetQWidget();
    EXPECT_GT(hint->y(), notes->mapToGlobal(QPoint(0, notes->height())).y() - 1) << "below the last row";
    Picture(*hint, "letter-hint-below-box");

    // Below the first box are the sex's buttons, and above it the window's edge: the hint goes
    // elsewhere.
    m_edits.front()->SetFocus();
    Paste(m_edits.front()->GetQWidget(), FromUtf8("Bella 🐹"));
    hint = ShownHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(Covered(*hint), std::vector<std::string>{});
}

// Where the screen leaves less room beside the window than a hint takes, the hint is narrower, and
// taller: every line of it reads whole.
TEST_F(CHintPlaceTest, ANarrowerHintReadsWhole)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int room = QFontMetrics(QToolTip::font()).averageCharWidth() * 40;
    const int right = screen.right() - room;
    Open(CRect(right - 360, 40, right, 300), kCrowdedRows);
    for (const char* pasted : {"Bella 🐹", "Иван"}) {
        m_edits.front()->SetFocus();
        Paste(m_edits.front()->GetQWidget(), FromUtf8(pasted));
        const QLabel* hint = ShownHint();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(Covered(*hint), std::vector<std::string>{});
        EXPECT_TRUE(ReadsWhole(*hint)) << pasted;
        Picture(*hint, "letter-hint-narrower");
    }
}

} // namespace
