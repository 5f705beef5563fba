#pragma once
// Inside the window layer: the widget of a group box. It draws an etched frame whose top edge runs
// through the middle of the title's line, with the title set into that edge a little in from the left,
// and nothing inside: the controls it frames are its siblings and show through it. The title's "&"
// marks a mnemonic that moves the focus to the next control in tab order, as a label's does.

#include <QString>
#include <QWidget>

class CGroupBoxWidget : public QWidget
{
public:
    CGroupBoxWidget(const QString& title, QWidget* parent);

    QString title() const { return m_title; }
    void setTitle(const QString& title);

    // Where the frame's top edge runs, and the span of its gap around the title (empty without one),
    // in the widget's coordinates.
    int FrameTop() const;
    QRect TitleGap() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    int m_nShortcutId = 0;
};
