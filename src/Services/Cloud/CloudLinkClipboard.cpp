#include "Services/Cloud/CloudLinkClipboard.h"

#include "Platform/ClipboardReader.h"
#include "Shared/Extensions/ClipboardChangeCount.h"

#include <QClipboard>
#include <QImage>
#include <QLoggingCategory>
#include <QMimeData>
#include <QObject>
#include <QStringList>

Q_LOGGING_CATEGORY(lcCloudLinkClipboard, "dezavovuru.CloudLinkClipboard")

namespace {

QString linkText(const QList<QUrl>& links)
{
    QStringList texts;
    for (const QUrl& link : links)
        texts << link.toString(QUrl::FullyEncoded);
    return texts.join(u'\n');
}

} // namespace

CloudLinkClipboard::CloudLinkClipboard(QClipboard& clipboard, std::function<qint64()> changeCount, ClipboardReader* reader,
                                       TextWriter writeText)
    : m_clipboard(clipboard), m_changeCount(std::move(changeCount)), m_reader(reader),
      m_writeText(writeText ? std::move(writeText) : TextWriter(&ClipboardChangeCount::writeText))
{
}

CloudLinkClipboard::~CloudLinkClipboard()
{
    QObject::disconnect(m_watch);
}

bool CloudLinkClipboard::write(const QList<QUrl>& links)
{
    const bool written = m_writeText(linkText(links));
    m_copiedLinks = written ? links : QList<QUrl>();
    return written;
}

// Our own write may signal a change synchronously: the watch starts after it.
void CloudLinkClipboard::watchChanges()
{
    QObject::disconnect(m_watch);
    *m_changedAfterEarly = false;
    m_watch = QObject::connect(&m_clipboard, &QClipboard::changed, [flag = m_changedAfterEarly](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard)
            *flag = true;
    });
    m_countAfterEarly = m_changeCount ? m_changeCount() : 0;
}

bool CloudLinkClipboard::changedSinceEarlyCopy() const
{
    if (!m_countAfterEarly)
        return false;
    return *m_changedAfterEarly || (m_changeCount && m_changeCount() != *m_countAfterEarly);
}

void CloudLinkClipboard::copyEarly(const QList<QUrl>& links)
{
    if (links.isEmpty())
        return;
    if (m_pendingLinks) {
        m_pendingLinks = links;  // the latest links go once the snapshot is read
        return;
    }
    if (m_replaced) {
        write(links);
        m_earlyLinks = links;
        watchChanges();
        return;
    }
    m_replaced = Snapshot{};
    m_pendingLinks = links;
    // Whatever is copied from now on wins over the early copy.
    watchChanges();
    if (!m_reader) {
        // The program's own contents only: reading another program's would wait for it.
        if (const QMimeData* own = m_clipboard.ownsClipboard() ? m_clipboard.mimeData(QClipboard::Clipboard) : nullptr)
            for (const QString& format : ClipboardReader::formatsOf(*own))
                m_replaced->formats.append({format, ClipboardReader::dataOf(*own, format)});
        return finishEarlyCopy();
    }
    m_reads = std::make_unique<QObject>();
    m_reader->readFormats(m_reads.get(), [this](ClipboardReader::Formats formats) {
        if (!formats) {
            qCWarning(lcCloudLinkClipboard, "The replaced clipboard is not kept: %s", qUtf8Printable(formats.error().description()));
            return finishEarlyCopy();
        }
        readReplaced(*formats, 0);
    });
}

void CloudLinkClipboard::readReplaced(QStringList formats, qsizetype index)
{
    if (index >= formats.size())
        return finishEarlyCopy();
    const QString format = formats[index];
    m_reader->readData(format, m_reads.get(), [this, format, formats = std::move(formats), index](ClipboardReader::Data bytes) {
        if (!bytes) {
            // Part of it could not be given back as it was: none of it is.
            qCWarning(lcCloudLinkClipboard, "The replaced clipboard is not kept: %s", qUtf8Printable(bytes.error().description()));
            m_replaced = Snapshot{};
            return finishEarlyCopy();
        }
        m_replaced->formats.append({format, *bytes});
        readReplaced(formats, index + 1);
    });
}

void CloudLinkClipboard::finishEarlyCopy()
{
    const QList<QUrl> links = *std::exchange(m_pendingLinks, std::nullopt);
    m_earlyLinks = links;
    if (changedSinceEarlyCopy())
        return;  // someone copied meanwhile: theirs stays
    write(links);
    watchChanges();
}

bool CloudLinkClipboard::settle(const QList<QUrl>& links)
{
    if (m_pendingLinks) {
        // The early copy never reached the clipboard; a copy made since stays.
        m_reads.reset();
        m_pendingLinks.reset();
        m_replaced.reset();
        if (changedSinceEarlyCopy())
            return true;
        m_countAfterEarly.reset();
    }
    if (m_earlyLinks && changedSinceEarlyCopy())
        return true;
    if (!links.isEmpty()) {
        if (links == m_copiedLinks)
            return true;
        return write(links);
    }
    if (m_earlyLinks && m_replaced) {
        QMimeData* data = nullptr;
        if (!m_replaced->isEmpty()) {
            data = new QMimeData;
            for (const auto& [format, bytes] : m_replaced->formats) {
                data->setData(format, bytes);
                // A PNG comes back as an image too, as Qt's own image entry was one.
                if (format == u"image/png" && !data->hasImage())
                    if (const QImage image = QImage::fromData(bytes, "PNG"); !image.isNull())
                        data->setImageData(image);
            }
        }
        ClipboardChangeCount::write(data);
    }
    return true;
}
