#pragma once

#include <QPointer>
#include <QScrollArea>
#include <QString>

// A scroll area whose page stays where it is when the control that holds the focus is hidden,
// rebuilt or turned off. Qt hands the focus on to the next control of the chain then, and the
// area scrolls to show it: a click on a button that turns itself off would slide the page away
// under the pointer. Here the focus waits on the control's nearest shown ancestor instead, and
// goes back to the control, or to the control of the same object name that replaced it, once it
// can take the focus again and nothing else took it meanwhile. Tab moves and scrolls as usual.
class FocusKeepingScrollArea final : public QScrollArea {
    Q_OBJECT
public:
    explicit FocusKeepingScrollArea(QWidget* parent = nullptr);
    ~FocusKeepingScrollArea() override;

protected:
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void await(QWidget* control);
    void release();
    void returnFocus();

    QPointer<QWidget> m_awaited; // the control the focus left, or the one that replaced it
    QString m_awaitedName;
    QPointer<QWidget> m_standIn; // where the focus waits
    QMetaObject::Connection m_awaitedGone;
};
