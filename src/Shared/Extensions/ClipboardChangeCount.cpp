#include "Shared/Extensions/ClipboardChangeCount.h"

#include "Platform/X11/IdleRootEvents.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QThread>

#include <atomic>

namespace {

std::atomic<qint64> g_changeCount{0};

class ClipboardWatch : public QObject {
public:
    static ClipboardWatch& instance()
    {
        static auto* watch = new ClipboardWatch;
        return *watch;
    }
    bool ownWrite = false;

private:
    ClipboardWatch() : QObject(QCoreApplication::instance())
    {
        connect(QGuiApplication::clipboard(), &QClipboard::changed, this, [this](QClipboard::Mode mode) {
            if (mode == QClipboard::Clipboard && !ownWrite)
                ++g_changeCount;
        });
    }
};

} // namespace

qint64 ClipboardChangeCount::current()
{
    return g_changeCount.load();
}

bool ClipboardChangeCount::write(QMimeData* data)
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    auto& watch = ClipboardWatch::instance();
    QClipboard* clipboard = QGuiApplication::clipboard();
    IdleRootEvents::beforeSelectionChange();
    watch.ownWrite = true;
    clipboard->setMimeData(data, QClipboard::Clipboard);
    watch.ownWrite = false;
    ++g_changeCount;
    return !data || clipboard->mimeData(QClipboard::Clipboard) == data;
}

bool ClipboardChangeCount::writeText(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    return write(data);
}
