#include "support/TestClipboardOwner.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

TestClipboardOwner::TestClipboardOwner(const QString& display)
{
    const QByteArray name = display.toLocal8Bit();
    int screenNumber = 0;
    m_c = xcb_connect(display.isEmpty() ? nullptr : name.constData(), &screenNumber);
    if (xcb_connection_has_error(m_c))
        return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    m_window = xcb_generate_id(m_c);
    xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, it.data->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    m_clipboard = atom("CLIPBOARD");
    m_targets = atom("TARGETS");
    m_incr = atom("INCR");
    m_atom = XCB_ATOM_ATOM;
}

TestClipboardOwner::~TestClipboardOwner()
{
    if (m_c)
        xcb_disconnect(m_c);
}

uint32_t TestClipboardOwner::atom(const QByteArray& name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(name.size()), name.constData()), nullptr);
    const uint32_t value = reply ? reply->atom : 0;
    std::free(reply);
    return value;
}

bool TestClipboardOwner::take(Contents contents)
{
    m_contents = std::move(contents);
    m_pending.clear();
    m_transfers.clear();
    xcb_set_selection_owner(m_c, m_window, m_clipboard, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, m_clipboard), nullptr);
    const bool owns = owner && owner->owner == m_window;
    std::free(owner);
    return owns;
}

void TestClipboardOwner::poll()
{
    xcb_flush(m_c);
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST) {
            const auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event);
            m_pending.append({request->requestor, request->target, request->property, request->time});
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
            if (change->state == XCB_PROPERTY_DELETE) {
                for (Transfer& transfer : m_transfers) {
                    if (transfer.ended || transfer.requestor != change->window || transfer.property != change->atom)
                        continue;
                    // The reader took the last piece: the next one, or the empty one that ends it.
                    const qsizetype size = std::min(transfer.piece, transfer.bytes.size() - transfer.offset);
                    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, transfer.requestor, transfer.property, transfer.type, 8,
                                        uint32_t(size), transfer.bytes.constData() + transfer.offset);
                    transfer.offset += size;
                    transfer.ended = size == 0;
                }
            }
        }
        std::free(event);
    }
}

QStringList TestClipboardOwner::pending()
{
    poll();
    QStringList names;
    for (const Request& request : m_pending) {
        xcb_get_atom_name_reply_t* reply = xcb_get_atom_name_reply(m_c, xcb_get_atom_name(m_c, request.target), nullptr);
        names << (reply ? QString::fromLatin1(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply)) : QString());
        std::free(reply);
    }
    return names;
}

void TestClipboardOwner::notify(const Request& request, uint32_t property)
{
    xcb_selection_notify_event_t event{};
    event.response_type = XCB_SELECTION_NOTIFY;
    event.time = request.time;
    event.requestor = request.requestor;
    event.selection = m_clipboard;
    event.target = request.target;
    event.property = property;
    xcb_send_event(m_c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
}

void TestClipboardOwner::answer(qsizetype incrPiece)
{
    poll();
    for (const Request& request : std::exchange(m_pending, {})) {
        if (request.target == m_targets) {
            std::vector<uint32_t> atoms{m_targets};
            for (const auto& [name, bytes] : m_contents)
                atoms.push_back(atom(name));
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, m_atom, 32,
                                uint32_t(atoms.size()), atoms.data());
            notify(request, request.property);
            continue;
        }
        const auto offered = std::ranges::find_if(m_contents, [&](const auto& entry) { return atom(entry.first) == request.target; });
        if (offered == m_contents.end()) {
            notify(request, XCB_NONE);
            continue;
        }
        const QByteArray& bytes = offered->second;
        if (bytes.size() > incrPiece) {
            // Told of the transfer's size; each deletion of the property by the reader asks for a piece.
            const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(m_c, request.requestor, XCB_CW_EVENT_MASK, &events);
            const uint32_t size = uint32_t(bytes.size());
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, m_incr, 32, 1, &size);
            m_transfers.append({request.requestor, request.property, request.target, bytes, 0, incrPiece, false});
        } else {
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, request.target, 8,
                                uint32_t(bytes.size()), bytes.constData());
        }
        notify(request, request.property);
    }
    xcb_flush(m_c);
}

void TestClipboardOwner::pump()
{
    poll();
    xcb_flush(m_c);
}
