#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <expected>
#include <functional>
#include <memory>

class QMimeData;
class QObject;

enum class ClipboardReadErrorCode {
    ownerDidNotAnswer,  // the program that holds the clipboard did not answer in time
    readFailed,         // the display could not be reached, or the contents were too large
};

struct ClipboardReadError {
    ClipboardReadErrorCode code = ClipboardReadErrorCode::readFailed;
    QString detail;  // for the log

    // English, for the log; callers show their own texts.
    QString description() const;
    bool operator==(const ClipboardReadError&) const = default;
};

// The contents of the clipboard (the CLIPBOARD selection) read a format at a time without waiting
// on the GUI thread for the program that holds it: ask for the formats first, then for the one
// chosen. Each request is served on a later turn of the GUI thread's event loop at the earliest, one
// request after another in the order asked; `done` runs on the GUI thread, and not at all once
// `context` is gone. An owner that does not answer a request within the reader's timeout fails that
// request with ownerDidNotAnswer. Call from the GUI thread. Formats are MIME types: the X11 text
// targets (UTF8_STRING, STRING, TEXT) count as "text/plain", whose bytes are UTF-8.
class ClipboardReader {
public:
    using Formats = std::expected<QStringList, ClipboardReadError>;
    using Data = std::expected<QByteArray, ClipboardReadError>;

    // Long enough for a program that renders a large picture on request, short enough that a paste
    // which cannot work says so soon.
    static constexpr std::chrono::milliseconds defaultTimeout{2000};

    virtual ~ClipboardReader() = default;

    // The formats on offer now, in the owner's order; empty when nobody holds the clipboard.
    virtual void readFormats(QObject* context, std::function<void(Formats)> done) = 0;
    // The bytes of one format; empty when the owner has none of it.
    virtual void readData(const QString& mimeType, QObject* context, std::function<void(Data)> done) = 0;

    // What the program's own clipboard contents offer, read without asking anyone: the formats of
    // `data`, with "image/png" for the image it carries (as Qt offers it to other programs); and
    // the bytes of one of them (the image as PNG for "image/png" when it has no such bytes).
    static QStringList formatsOf(const QMimeData& data);
    static QByteArray dataOf(const QMimeData& data, const QString& mimeType);
};

// The reader over Qt's clipboard (`contents`, read at each request; empty: QGuiApplication's
// CLIPBOARD contents), each request on a later turn of the GUI thread. For displays where Qt
// knows the formats without asking the owner and bounds each read itself (Wayland: about 1 s a
// read), for sessions without a display and for tests.
class QtClipboardReader final : public ClipboardReader {
public:
    explicit QtClipboardReader(std::function<const QMimeData*()> contents = {});

    void readFormats(QObject* context, std::function<void(Formats)> done) override;
    void readData(const QString& mimeType, QObject* context, std::function<void(Data)> done) override;

private:
    static const QMimeData* contents(const std::function<const QMimeData*()>& source);

    std::function<const QMimeData*()> m_contents;
};
