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

class ClipboardReader;
class QClipboard;
class QObject;

// Puts upload links on the clipboard (the CLIPBOARD selection) as plain text, one link a line:
// early, before an upload has ended, and settled once it has. One instance per upload run.
//
// The first early copy keeps what it replaced (every MIME format with its bytes), so a failed
// upload can give the clipboard back. It reads that through `reader`, a format at a time, and
// writes the links once it has read it (or could not): another program that keeps the clipboard
// waiting holds up nothing. Without a reader only the program's own contents are kept. A change
// by anyone else after the early copy was asked for leaves the clipboard to them: a change
// signal of the clipboard, or a step of `changeCount`, which counts the program's other writes
// (X11 signals only other owners' changes). A write the clipboard refused counts as no copy, so
// the same links are written again when the upload settles. GUI thread only.
class CloudLinkClipboard {
public:
    // Puts the text on the clipboard as one write of the program's own; true when it holds it.
    using TextWriter = std::function<bool(const QString& text)>;

    // `changeCount` may be empty: then only the clipboard's change signal counts. `writeText`
    // empty: ClipboardChangeCount::writeText.
    explicit CloudLinkClipboard(QClipboard& clipboard, std::function<qint64()> changeCount = {},
                                ClipboardReader* reader = nullptr, TextWriter writeText = {});
    ~CloudLinkClipboard();

    CloudLinkClipboard(const CloudLinkClipboard&) = delete;
    CloudLinkClipboard& operator=(const CloudLinkClipboard&) = delete;

    // Writes the links before the upload ends (the first time once the replaced contents are
    // read); an empty list does nothing.
    void copyEarly(const QList<QUrl>& links);
    // After the upload: with links (success) they are written unless the last write put the same
    // ones there; with none (failure) an early copy is withdrawn and the replaced contents come
    // back. Nothing is touched when the clipboard changed since the early copy. An early copy
    // still reading what it replaces is dropped. False only when writing failed.
    bool settle(const QList<QUrl>& links);

private:
    struct Snapshot {
        QList<std::pair<QString, QByteArray>> formats;
        bool isEmpty() const { return formats.isEmpty(); }
    };

    bool write(const QList<QUrl>& links);
    bool changedSinceEarlyCopy() const;
    void watchChanges();
    void readReplaced(QStringList formats, qsizetype index);
    void finishEarlyCopy();

    QClipboard& m_clipboard;
    std::function<qint64()> m_changeCount;
    ClipboardReader* m_reader = nullptr;
    TextWriter m_writeText;
    std::unique_ptr<QObject> m_reads;          // answers of reads in flight, dropped with it
    std::optional<QList<QUrl>> m_pendingLinks;  // the early copy waiting for the snapshot
    std::optional<QList<QUrl>> m_earlyLinks;    // the links of the early copy, written or not
    QList<QUrl> m_copiedLinks;                  // what the last write put there; empty after a refused one
    std::optional<Snapshot> m_replaced;       // what the first early copy replaced
    std::optional<qint64> m_countAfterEarly;  // `changeCount` after the early copy
    std::shared_ptr<bool> m_changedAfterEarly = std::make_shared<bool>(false);
    QMetaObject::Connection m_watch;
};
