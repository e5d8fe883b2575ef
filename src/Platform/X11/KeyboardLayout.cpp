#include "Platform/X11/KeyboardLayout.h"

#include "Platform/X11/X11Connection.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSettings>
#include <QWaitCondition>

#include <thread>

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace {

std::optional<QString> printable(char32_t character)
{
    if (character == 0 || character < 0x20 || (character >= 0x7f && character <= 0x9f))
        return std::nullopt;
    return QString::fromUcs4(&character, 1);
}

QMutex g_currentLock;
std::unique_ptr<KeyboardLayout> g_current;
bool g_currentRead = false;
// A read prefetchCurrent() started is under way; g_prefetchEnded tells its end.
bool g_prefetching = false;
QWaitCondition g_prefetchEnded;

// The helpers below run with g_currentLock held.
void awaitPrefetch()
{
    while (g_prefetching)
        g_prefetchEnded.wait(&g_currentLock);
}

void readFromServer(xcb_connection_t* connection)
{
    g_current = KeyboardLayout::fromServer(connection);
    g_currentRead = true;
}

void readCurrent(xcb_connection_t* connection)
{
    awaitPrefetch();
    if (!g_currentRead)
        readFromServer(connection);
}

void waitForPrefetch()
{
    QMutexLocker lock(&g_currentLock);
    awaitPrefetch();
}

// Gone before the state above: a process that ends without closing the application down waits
// for the read as well.
struct PrefetchWait {
    ~PrefetchWait() { waitForPrefetch(); }
} g_prefetchWait;

}  // namespace

KeyboardLayout::KeyboardLayout(xkb_context* context, xkb_keymap* keymap, uint32_t group, xcb_connection_t* live, int32_t device)
    : m_context(context), m_keymap(keymap), m_group(group), m_live(live), m_device(device)
{
}

KeyboardLayout::~KeyboardLayout()
{
    xkb_keymap_unref(m_keymap);
    xkb_context_unref(m_context);
}

std::unique_ptr<KeyboardLayout> KeyboardLayout::fromServer(xcb_connection_t* connection)
{
    if (!connection || xcb_connection_has_error(connection))
        return nullptr;
    if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return nullptr;
    const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    if (device < 0)
        return nullptr;
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!context)
        return nullptr;
    xkb_keymap* keymap = xkb_x11_keymap_new_from_device(context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) {
        xkb_context_unref(context);
        return nullptr;
    }
    return std::unique_ptr<KeyboardLayout>(new KeyboardLayout(context, keymap, 0, connection, device));
}

std::unique_ptr<KeyboardLayout> KeyboardLayout::fromNames(const QString& layout, const QString& variant)
{
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!context)
        return nullptr;
    const QByteArray layoutName = layout.toUtf8();
    const QByteArray variantName = variant.toUtf8();
    const xkb_rule_names names{"evdev", "pc105", layoutName.constData(), variantName.constData(), nullptr};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) {
        xkb_context_unref(context);
        return nullptr;
    }
    return std::unique_ptr<KeyboardLayout>(new KeyboardLayout(context, keymap, 0, nullptr, -1));
}

std::unique_ptr<KeyboardLayout> KeyboardLayout::fromPlasmaSettings(const QString& configFolder)
{
    using namespace Qt::StringLiterals;
    const QSettings settings(configFolder + u"/kxkbrc"_s, QSettings::IniFormat);
    // A comma-separated list reads as a string list.
    const auto names = [&](const QString& key) { return settings.value(key).toStringList().join(u','); };
    return fromNames(names(u"Layout/LayoutList"_s), names(u"Layout/VariantList"_s));
}

const KeyboardLayout* KeyboardLayout::current()
{
    QMutexLocker lock(&g_currentLock);
    readCurrent(X11::applicationConnection());
    return g_current.get();
}

void KeyboardLayout::invalidateCurrent()
{
    QMutexLocker lock(&g_currentLock);
    g_currentRead = false;
}

void KeyboardLayout::prefetchCurrent()
{
    xcb_connection_t* connection = X11::applicationConnection();
    if (!connection)
        return;
    {
        QMutexLocker lock(&g_currentLock);
        if (g_currentRead || g_prefetching)
            return;
        g_prefetching = true;
    }
    // The keymap takes several round trips and its compiling; xcb serves each reply to the thread
    // that waits for it. Qt closes its connection after the post routines have run.
    qAddPostRoutine(waitForPrefetch);
    std::thread([connection] {
        QMutexLocker lock(&g_currentLock);
        readFromServer(connection);
        g_prefetching = false;
        g_prefetchEnded.wakeAll();
    }).detach();
}

uint32_t KeyboardLayout::activeGroup() const
{
    if (!m_live || xcb_connection_has_error(m_live))
        return m_group;
    xkb_state* state = xkb_x11_state_new_from_device(m_keymap, m_live, m_device);
    if (!state)
        return m_group;
    const uint32_t group = xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE);
    xkb_state_unref(state);
    return group;
}

uint32_t KeyboardLayout::groupFor(uint32_t layouts) const
{
    // A key of one layout reads the same in every group: the server is not asked.
    return layouts > 1 ? activeGroup() % layouts : 0;
}

std::optional<QString> KeyboardLayout::printableCharacter(uint32_t xKeycode) const
{
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(m_keymap, xKeycode);
    if (layouts == 0)
        return std::nullopt;
    const xkb_layout_index_t group = groupFor(layouts);
    const xkb_keysym_t* syms = nullptr;
    const int count = xkb_keymap_key_get_syms_by_level(m_keymap, xKeycode, group, 0, &syms);
    if (count < 1 || !syms)
        return std::nullopt;
    return printable(xkb_keysym_to_utf32(syms[0]));
}

std::optional<QString> KeyboardLayout::shiftLevelCharacter(uint32_t xKeycode, bool shift) const
{
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(m_keymap, xKeycode);
    if (layouts == 0)
        return std::nullopt;
    xkb_state* state = xkb_state_new(m_keymap);
    if (!state)
        return std::nullopt;
    const xkb_mod_index_t shiftIndex = xkb_keymap_mod_get_index(m_keymap, XKB_MOD_NAME_SHIFT);
    const xkb_mod_mask_t mods = shift && shiftIndex != XKB_MOD_INVALID ? xkb_mod_mask_t(1) << shiftIndex : 0;
    xkb_state_update_mask(state, mods, 0, 0, 0, 0, groupFor(layouts));
    const char32_t character = xkb_state_key_get_utf32(state, xKeycode);
    xkb_state_unref(state);
    return printable(character);
}
