#include "Services/Cloud/CloudLinkClipboard.h"

#include "Shared/Extensions/ClipboardChangeCount.h"

#include <QClipboard>
#include <QMimeData>
#include <QObject>
#include <QStringList>

namespace {

const QString kQtImageFormat = QStringLiteral("application/x-qt-image");

QString linkText(const QList<QUrl>& links)
{
    QStringList texts;
    for (const QUrl& link : links)
        texts << link.toString(QUrl::FullyEncoded);
    return texts.join(u'\n');
}

} // namespace

CloudLinkClipboard::CloudLinkClipboard(QClipboard& clipboard, std::function<qint64()> changeCount)
    : m_clipboard(clipboard), m_changeCount(std::move(changeCount))
{
}

CloudLinkClipboard::~CloudLinkClipboard()
{
    QObject::disconnect(m_watch);
}

bool CloudLinkClipboard::write(const QList<QUrl>& links)
{
    return ClipboardChangeCount::writeText(linkText(links));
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
    if (!m_replaced) {
        Snapshot snapshot;
        if (const QMimeData* current = m_clipboard.mimeData(QClipboard::Clipboard)) {
            if (current->hasImage())
                snapshot.image = current->imageData();
            for (const QString& format : current->formats())
                if (format != kQtImageFormat)
                    snapshot.formats.append({format, current->data(format)});
        }
        m_replaced = std::move(snapshot);
    }
    write(links);
    m_earlyLinks = links;
    watchChanges();
}

bool CloudLinkClipboard::settle(const QList<QUrl>& links)
{
    if (m_earlyLinks && changedSinceEarlyCopy())
        return true;
    if (!links.isEmpty()) {
        if (m_earlyLinks && *m_earlyLinks == links)
            return true;
        return write(links);
    }
    if (m_earlyLinks && m_replaced) {
        QMimeData* data = nullptr;
        if (!m_replaced->isEmpty()) {
            data = new QMimeData;
            for (const auto& [format, bytes] : m_replaced->formats)
                data->setData(format, bytes);
            if (m_replaced->image.isValid())
                data->setImageData(m_replaced->image);
        }
        ClipboardChangeCount::write(data);
    }
    return true;
}
