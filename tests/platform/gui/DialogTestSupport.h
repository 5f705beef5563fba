#pragma once
// Dialog templates, resource blobs of them and keys for the dialog tests.

#include "platform/base/DialogTemplate.h"
#include "platform/base/Resource.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "tests/support/ModalDialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

inline constexpr DWORD kPopupStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
inline constexpr DWORD kPageStyle = WS_CHILD | WS_DISABLED | WS_CAPTION;

// One control of a template; ordinal -1 gives the class by name.
struct ControlDef
{
    int ordinal;
    const char* text;
    int id;
    short x, y, cx, cy;
    DWORD style;
    const char* className = "";
};

// A template in "MS Sans Serif" 8 as the resource compiler would write it (WS_CHILD | WS_VISIBLE on
// every control).
inline CDialogTemplate MakeTemplate(const char* caption, short cx, short cy, std::vector<ControlDef> items,
                                    DWORD style = kPopupStyle, int pointSize = 8)
{
    CDialogTemplate t;
    t.m_dwStyle = style | DS_SETFONT;
    t.m_cx = cx;
    t.m_cy = cy;
    t.m_strCaption = caption;
    t.m_nPointSize = pointSize;
    t.m_strFaceName = "MS Sans Serif";
    for (const ControlDef& def : items) {
        CDialogTemplateItem item;
        item.m_nClassOrdinal = def.ordinal;
        item.m_strClass = def.className;
        item.m_strText = def.text;
        item.m_nId = def.id < 0 ? 0xFFFFFFFF : DWORD(def.id);
        item.m_x = def.x;
        item.m_y = def.y;
        item.m_cx = def.cx;
        item.m_cy = def.cy;
        item.m_dwStyle = WS_CHILD | WS_VISIBLE | def.style;
        t.m_items.push_back(item);
    }
    return t;
}

// Dialog templates by number in a resource module of their own, laid out as tools/rc writes blobs.
class CTemplateModule
{
public:
    void Add(WORD id, const CDialogTemplate& t, BOOL bExtended = FALSE)
    {
        m_entries.emplace_back(id, t.Write(bExtended));
    }

    HINSTANCE Handle()
    {
        if (!m_module) {
            std::sort(m_entries.begin(), m_entries.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            m_blob.assign(16 + 20 * m_entries.size(), 0);
            for (size_t i = 0; i < m_entries.size(); ++i) {
                m_blob.resize((m_blob.size() + 3) & ~size_t(3));
                const size_t at = 16 + 20 * i;
                Put(at, 5);
                Put(at + 4, m_entries[i].first);
                Put(at + 8, 0x0409);
                Put(at + 12, DWORD(m_blob.size()));
                Put(at + 16, DWORD(m_entries[i].second.size()));
                m_blob.insert(m_blob.end(), m_entries[i].second.begin(), m_entries[i].second.end());
            }
            std::memcpy(m_blob.data(), "PRES", 4);
            Put(4, 1);
            Put(8, DWORD(m_entries.size()));
            Put(12, DWORD(m_blob.size()));
            m_module =
                std::make_unique<CResourceModule>(m_blob.data(), static_cast<unsigned long>(m_blob.size()));
        }
        return m_module->GetHandle();
    }

private:
    void Put(size_t at, DWORD value)
    {
        for (int i = 0; i < 4; ++i)
            m_blob[at + size_t(i)] = BYTE(value >> (8 * i));
    }

    std::vector<std::pair<WORD, std::vector<BYTE>>> m_entries;
    std::vector<BYTE> m_blob;
    std::unique_ptr<CResourceModule> m_module;
};

// Shows a top-level window and makes it the active one, so that focus changes take effect.
inline void ShowActive(CWnd& wnd)
{
    wnd.ShowWindow(SW_SHOW);
    QWidget* widget = wnd.GetQWidget()->window();
    QApplication::setActiveWindow(widget);
    QApplication::processEvents();
}

// A key press as the user makes it: delivered to the widget that has the focus.
inline void PressKey(Qt::Key key)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    if (QApplication::focusWidget()) QApplication::sendEvent(QApplication::focusWidget(), &release);
}

inline int FocusId()
{
    CWnd* focus = CWnd::GetFocus();
    return focus ? focus->GetDlgCtrlID() : 0;
}

// Records the messages data exchange shows instead of opening message boxes.
class CDataExchangeMessages
{
public:
    CDataExchangeMessages() : m_previous(SetDataExchangeMessageHandler(&Record)) { Messages().clear(); }
    ~CDataExchangeMessages() { SetDataExchangeMessageHandler(m_previous); }
    CDataExchangeMessages(const CDataExchangeMessages&) = delete;
    CDataExchangeMessages& operator=(const CDataExchangeMessages&) = delete;

    static std::vector<std::string>& Messages()
    {
        static std::vector<std::string> messages;
        return messages;
    }

private:
    static void Record(CWnd*, LPCTSTR text) { Messages().push_back(text); }
    DataExchangeMessageHandler m_previous;
};

// Runs `step` once the modal loop that the test starts next is running, and ends a loop that would
// otherwise hang the test: the guard ends `dialog` with -99 after five seconds, with a failure that
// names it and the test.
class CModalScript
{
public:
    CModalScript(CDialog& dialog, std::function<void()> step) : m_step(std::move(step))
    {
        QTimer::singleShot(0, &m_context, [this] { m_step(); });
        m_guard.setSingleShot(true);
        QObject::connect(&m_guard, &QTimer::timeout, &m_context, [&dialog] {
            if (!dialog.m_hWnd || !dialog.IsWindowVisible()) return;
            ADD_FAILURE() << DescribeDialog(&dialog) << " was still open 5000 ms after its script began, in "
                          << TestName(::testing::UnitTest::GetInstance()->current_test_info());
            dialog.EndDialog(-99);
        });
        m_guard.start(5000);
    }

private:
    QObject m_context;
    QTimer m_guard;
    std::function<void()> m_step;
};
