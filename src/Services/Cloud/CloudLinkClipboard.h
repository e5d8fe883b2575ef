#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QClipboard;

// Puts upload links on the clipboard (the CLIPBOARD selection) as plain text, one link a line:
// early, before an upload has ended, and settled once it has. One instance per upload run.
//
// The first early copy keeps what it replaced (every MIME format with its bytes), so a failed
// upload can give the clipboard back. A change by anyone else after the early copy leaves the
// clipboard to them: a change signal of the clipboard, or a step of `changeCount`, which counts
// the program's other writes (X11 signals only other owners' changes). GUI thread only.
class CloudLinkClipboard {
public:
    // `changeCount` may be empty: then only the clipboard's change signal counts.
    explicit CloudLinkClipboard(QClipboard& clipboard, std::function<qint64()> changeCount = {});
    ~CloudLinkClipboard();

    CloudLinkClipboard(const CloudLinkClipboard&) = delete;
    CloudLinkClipboard& operator=(const CloudLinkClipboard&) = delete;

    // Writes the links before the upload ends; an empty list does nothing.
    void copyEarly(const QList<QUrl>& links);
    // After the upload: with links (success) they are written unless the early copy already wrote
    // the same ones; with none (failure) an early copy is withdrawn and the replaced contents come
    // back. Nothing is touched when the clipboard changed since the early copy. False only when
    // writing failed.
    bool settle(const QList<QUrl>& links);

private:
    struct Snapshot {
        QList<std::pair<QString, QByteArray>> formats;
        QVariant image;  // Qt's own image entry, which has no bytes of its own
        bool isEmpty() const { return formats.isEmpty() && !image.isValid(); }
    };

    bool write(const QList<QUrl>& links);
    bool changedSinceEarlyCopy() const;
    void watchChanges();

    QClipboard& m_clipboard;
    std::function<qint64()> m_changeCount;
    std::optional<QList<QUrl>> m_earlyLinks;
    std::optional<Snapshot> m_replaced;       // what the first early copy replaced
    std::optional<qint64> m_countAfterEarly;  // `changeCount` after the early copy
    std::shared_ptr<bool> m_changedAfterEarly = std::make_shared<bool>(false);
    QMetaObject::Connection m_watch;
};
