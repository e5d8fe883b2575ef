#include "support/QtMessageCapture.h"

#include <QLoggingCategory>

#include <mutex>

namespace {

std::mutex gMutex;
QString gCategory;
QStringList gMessages;

QString typeName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return QStringLiteral("debug");
    case QtInfoMsg: return QStringLiteral("info");
    case QtWarningMsg: return QStringLiteral("warning");
    case QtCriticalMsg: return QStringLiteral("critical");
    case QtFatalMsg: return QStringLiteral("fatal");
    }
    return QStringLiteral("other");
}

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    std::lock_guard lock(gMutex);
    if (context.category && QString::fromUtf8(context.category) == gCategory)
        gMessages.append(typeName(type) + QStringLiteral(": ") + message);
}

}  // namespace

QtMessageCapture::QtMessageCapture(QString category)
{
    {
        std::lock_guard lock(gMutex);
        gCategory = std::move(category);
        gMessages.clear();
    }
    // Info and debug lines are off by default; turn every level of the category on while capturing.
    QLoggingCategory::setFilterRules(gCategory + QStringLiteral(".*=true"));
    m_previous = qInstallMessageHandler(collect);
}

QtMessageCapture::~QtMessageCapture()
{
    qInstallMessageHandler(m_previous);
    QLoggingCategory::setFilterRules(QString());
    std::lock_guard lock(gMutex);
    gCategory.clear();
}

QStringList QtMessageCapture::messages() const
{
    std::lock_guard lock(gMutex);
    return gMessages;
}
