#include "Platform/OwnWindowKeyboard.h"

#include <QVariant>
#include <QWindow>

namespace {

OwnWindowKeyboard* g_helper = nullptr;

} // namespace

OwnWindowKeyboard* OwnWindowKeyboard::current()
{
    return g_helper;
}

void OwnWindowKeyboard::setCurrent(OwnWindowKeyboard* helper)
{
    g_helper = helper;
}

bool takesKeys(const QWindow& window)
{
    return window.property(OwnWindowKeyboard::takesKeysProperty).toBool();
}
