#include "Services/Cloud/CloudProvider.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString CloudUploadDestination::logValue() const
{
    switch (kind) {
    case Kind::reserved: return u"reserved"_s;
    case Kind::overwrite: return u"overwrite"_s;
    case Kind::newObject: break;
    }
    return u"new"_s;
}

void CloudProvider::abortInterruptedUploads(std::function<void()> done)
{
    if (done)
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(done), Qt::QueuedConnection);
}
