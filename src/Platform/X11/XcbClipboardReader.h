#pragma once

#include "Platform/ClipboardReader.h"
#include "Platform/Core/SerialQueue.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QMimeData;

// The CLIPBOARD selection over an X connection of the reader's own, on a worker thread of its own:
// TARGETS for the formats, then one ConvertSelection for the format asked (INCR transfers too), each
// answer awaited at most `timeout` (in an INCR transfer, each piece). The GUI thread never waits for
// the owner, so hot keys, the tray and a second start are served while a read is pending. After an
// owner did not answer, the connection is closed and the next request opens a new one, so that a
// late answer reaches nobody. The program's own contents are read on the GUI thread without a
// request.
class XcbClipboardReader final : public ClipboardReader {
public:
    struct Options {
        QString displayName;  // empty: $DISPLAY
        std::chrono::milliseconds timeout = defaultTimeout;
        qsizetype maxBytes = qsizetype(256) * 1024 * 1024;  // larger contents fail with readFailed
        // The program's own contents while it holds the clipboard, else null; empty: Qt's
        // clipboard's while Qt owns the CLIPBOARD selection.
        std::function<const QMimeData*()> ownContents = {};
    };

    XcbClipboardReader();
    explicit XcbClipboardReader(Options options);
    ~XcbClipboardReader() override;

    void readFormats(QObject* context, std::function<void(Formats)> done) override;
    void readData(const QString& mimeType, QObject* context, std::function<void(Data)> done) override;

    struct Link;  // the worker thread's connection

private:
    const QMimeData* ownContents() const;

    Options m_options;
    std::shared_ptr<Link> m_link;
    SerialQueue m_queue;
};
