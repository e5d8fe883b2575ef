#pragma once

#include "Services/TextRecognition/OCRLinkDetector.h"

#include <QList>
#include <QUrl>
#include <QWidget>

#include <functional>

// What the link prompt's controls call; each may be empty.
struct OCRLinkPromptCallbacks {
    std::function<void(const QUrl& url)> open;
    std::function<void()> openAll;
    std::function<void()> close;
    std::function<void(bool hovering)> hoverChanged;
    // After a row's link went to the clipboard.
    std::function<void()> copied;
};

// The link prompt's window and content: a drag handle, the header (icon, title, subtitle,
// "Open All" for two or more links, close) and one row per link with its copy and open buttons.
// A frameless tool window that never takes the focus; pressing its background moves it. Without a
// compositing manager it is opaque and clipped to its rounded shape. Built only by
// OCRLinkPromptManager. GUI thread.
class OCRLinkPromptView : public QWidget {
    Q_OBJECT
public:
    OCRLinkPromptView(const QList<OCRWebLink>& links, OCRLinkPromptCallbacks callbacks, bool translucent);
    ~OCRLinkPromptView() override;

    const QList<OCRWebLink>& links() const { return m_links; }
    QString title() const;
    QString subtitle() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QList<OCRWebLink> m_links;
    OCRLinkPromptCallbacks m_callbacks;
    bool m_translucent;
};
