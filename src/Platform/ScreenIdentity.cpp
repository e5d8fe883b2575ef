#include "Platform/ScreenIdentity.h"

#include <QScreen>

QString stableScreenID(const QScreen& screen)
{
    // On xcb, Qt names each screen after its RandR output (or RandR 1.5 monitor).
    return screen.name();
}
