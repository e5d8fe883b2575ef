#include "Shared/Styles/AppIcon.h"

using namespace Qt::StringLiterals;

// The resource lives in a static library: registered on first use (outside any namespace).
static void initAppIconResource()
{
    Q_INIT_RESOURCE(appicon);
}

QString AppIcon::themeName()
{
    return u"com.vuro.dadevoviza"_s;
}

QIcon AppIcon::bundled()
{
    initAppIconResource();
    return QIcon(u":/icons/com.vuro.dadevoviza.svg"_s);
}

QIcon AppIcon::icon()
{
    return bundled();
}
