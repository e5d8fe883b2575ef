#include "Platform/ClipboardReader.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace QtClipboardReading {
namespace {

const QString kPng = u"image/png"_s;
const QString kQtImage = u"application/x-qt-image"_s;

// Runs `task` on a later turn of the GUI thread unless `context` is gone by then.
void later(QObject* context, std::function<void()> task)
{
    QObject* target = QCoreApplication::instance();
    if (!target)
        return;
    QMetaObject::invokeMethod(
        target,
        [guard = QPointer<QObject>(context), hasContext = context != nullptr, task = std::move(task)] {
            if (!hasContext || guard)
                task();
        },
        Qt::QueuedConnection);
}

}  // namespace
}  // namespace QtClipboardReading

QString ClipboardReadError::description() const
{
    const QString what = code == ClipboardReadErrorCode::ownerDidNotAnswer
                             ? u"The program that holds the clipboard did not answer"_s
                             : u"The clipboard could not be read"_s;
    return detail.isEmpty() ? what : u"%1: %2"_s.arg(what, detail);
}

QStringList ClipboardReader::formatsOf(const QMimeData& data)
{
    QStringList formats = data.formats();
    if (const qsizetype image = formats.indexOf(QtClipboardReading::kQtImage); image >= 0) {
        formats.removeAt(image);
        if (!formats.contains(QtClipboardReading::kPng) && data.hasImage())
            formats.insert(image, QtClipboardReading::kPng);
    }
    return formats;
}

QByteArray ClipboardReader::dataOf(const QMimeData& data, const QString& mimeType)
{
    QByteArray bytes = data.data(mimeType);
    if (bytes.isEmpty() && mimeType == QtClipboardReading::kPng && data.hasImage()) {
        const QImage image = qvariant_cast<QImage>(data.imageData());
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (image.isNull() || !image.save(&buffer, "PNG"))
            bytes.clear();
    }
    return bytes;
}

QtClipboardReader::QtClipboardReader(std::function<const QMimeData*()> contents) : m_contents(std::move(contents)) { }

const QMimeData* QtClipboardReader::contents(const std::function<const QMimeData*()>& source)
{
    if (source)
        return source();
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
}

void QtClipboardReader::readFormats(QObject* context, std::function<void(Formats)> done)
{
    QtClipboardReading::later(context, [source = m_contents, done = std::move(done)] {
        const QMimeData* data = contents(source);
        done(data ? formatsOf(*data) : QStringList{});
    });
}

void QtClipboardReader::readData(const QString& mimeType, QObject* context, std::function<void(Data)> done)
{
    QtClipboardReading::later(context, [source = m_contents, mimeType, done = std::move(done)] {
        const QMimeData* data = contents(source);
        done(data ? dataOf(*data, mimeType) : QByteArray{});
    });
}
