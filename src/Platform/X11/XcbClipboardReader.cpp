#include "Platform/X11/XcbClipboardReader.h"

#include "Platform/X11/X11Connection.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPointer>

#include <xcb/xcb.h>

#include <poll.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcXcbClipboardRead, "dezavovuru.ClipboardReader")

namespace XcbClipboardReading {
namespace {

using Clock = std::chrono::steady_clock;

const QString kPlainText = u"text/plain"_s;

// The X11 names of plain text, in the order asked for; STRING is Latin-1, the others UTF-8.
constexpr const char* kTextTargets[] = {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING"};
// Targets that name no format of the contents.
constexpr const char* kMetaTargets[] = {"TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS", "DELETE", "INCR"};

bool isTextTarget(const QByteArray& name)
{
    return name == "UTF8_STRING" || name == "STRING" || name == "TEXT" || name == "COMPOUND_TEXT"
           || name.startsWith("text/plain");
}

bool isMetaTarget(const QByteArray& name)
{
    for (const char* meta : kMetaTargets)
        if (name == meta)
            return true;
    return false;
}

template <typename T>
struct Freed {
    T* p = nullptr;
    ~Freed() { std::free(p); }
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

enum class WaitResult { matched, timedOut, failed };

// Hands an answer to the GUI thread; the context is only looked at there.
template <typename Result>
struct Reply {
    QPointer<QObject> context;
    bool hasContext = false;
    std::function<void(Result)> done;

    static std::shared_ptr<Reply> make(QObject* context, std::function<void(Result)> done)
    {
        auto reply = std::make_shared<Reply>();
        reply->context = context;
        reply->hasContext = context != nullptr;
        reply->done = std::move(done);
        return reply;
    }
    // Any thread.
    static void send(std::shared_ptr<Reply> reply, Result result)
    {
        QObject* target = QCoreApplication::instance();
        if (!target)
            return;
        QMetaObject::invokeMethod(
            target,
            [reply = std::move(reply), result = std::move(result)]() mutable {
                if ((!reply->hasContext || reply->context) && reply->done)
                    reply->done(std::move(result));
            },
            Qt::QueuedConnection);
    }
};

}  // namespace

// The worker thread's connection, opened on the first request and after a failed one.
struct ReadLink {
    QString displayName;
    std::chrono::milliseconds timeout;
    qsizetype maxBytes = 0;

    xcb_connection_t* c = nullptr;
    xcb_window_t window = XCB_NONE;
    xcb_atom_t clipboard = XCB_NONE, targets = XCB_NONE, incr = XCB_NONE, property = XCB_NONE;

    ~ReadLink() { close(); }

    void close()
    {
        if (c)
            xcb_disconnect(c);
        c = nullptr;
        window = XCB_NONE;
    }

    bool open()
    {
        if (c && !xcb_connection_has_error(c))
            return true;
        close();
        const std::optional<X11::RootConnection> root = X11::openRootConnection(displayName);
        if (!root)
            return false;
        c = root->connection;
        window = xcb_generate_id(c);
        // Unmapped; property changes tell of the pieces of an INCR transfer.
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        const auto names = X11::atoms<4>(c, {"CLIPBOARD", "TARGETS", "INCR", "_DIDORAZOZAVORU_CLIPBOARD_READ"});
        clipboard = names[0];
        targets = names[1];
        incr = names[2];
        property = names[3];
        if (xcb_connection_has_error(c) || !clipboard || !targets || !incr || !property) {
            close();
            return false;
        }
        return true;
    }

    std::unexpected<ClipboardReadError> failure(ClipboardReadErrorCode code, QString detail)
    {
        // A late answer must not meet the next request, and a broken connection is no use.
        close();
        return std::unexpected(ClipboardReadError{code, std::move(detail)});
    }

    WaitResult waitFor(Clock::time_point deadline, const std::function<bool(const xcb_generic_event_t&)>& match)
    {
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
                const bool matched = match(*event);
                std::free(event);
                if (matched)
                    return WaitResult::matched;
            }
            if (xcb_connection_has_error(c))
                return WaitResult::failed;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return WaitResult::timedOut;
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            if (::poll(&fd, 1, int(left.count())) < 0 && errno != EINTR)
                return WaitResult::failed;
        }
    }

    xcb_atom_t existingAtom(const QByteArray& name)
    {
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 1, uint16_t(name.size()), name.constData());
        Freed<xcb_intern_atom_reply_t> reply{xcb_intern_atom_reply(c, cookie, nullptr)};
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    bool hasOwner()
    {
        Freed<xcb_get_selection_owner_reply_t> owner{
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr)};
        return owner && owner->owner != XCB_NONE;
    }

    // The contents of `target`: none when the owner has no such form (or there is no owner).
    std::expected<std::optional<QByteArray>, ClipboardReadError> convert(xcb_atom_t target, const char* name)
    {
        if (!hasOwner())
            return std::optional<QByteArray>{};
        xcb_delete_property(c, window, property);
        xcb_convert_selection(c, window, clipboard, target, property, XCB_CURRENT_TIME);
        xcb_flush(c);
        std::optional<xcb_atom_t> answered;
        const WaitResult waited = waitFor(Clock::now() + timeout, [&](const xcb_generic_event_t& event) {
            if ((event.response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                return false;
            const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
            if (notify.requestor != window || notify.selection != clipboard || notify.target != target)
                return false;
            answered = notify.property;
            return true;
        });
        if (waited == WaitResult::timedOut)
            return failure(ClipboardReadErrorCode::ownerDidNotAnswer, u"no answer for %1"_s.arg(QLatin1StringView(name)));
        if (waited == WaitResult::failed)
            return failure(ClipboardReadErrorCode::readFailed, u"the X connection failed"_s);
        if (*answered == XCB_NONE)
            return std::optional<QByteArray>{};  // refused

        bool isIncr = false;
        auto first = readProperty(&isIncr);
        if (!first)
            return std::unexpected(first.error());
        if (!isIncr)
            return std::optional<QByteArray>{std::move(*first)};
        // INCR: deleting the property (done by the read) asks for each next piece; an empty piece ends it.
        QByteArray bytes;
        for (;;) {
            const WaitResult piece = waitFor(Clock::now() + timeout, [&](const xcb_generic_event_t& event) {
                if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                    return false;
                const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
                return notify.window == window && notify.atom == property && notify.state == XCB_PROPERTY_NEW_VALUE;
            });
            if (piece == WaitResult::timedOut)
                return failure(ClipboardReadErrorCode::ownerDidNotAnswer,
                               u"the transfer of %1 stopped"_s.arg(QLatin1StringView(name)));
            if (piece == WaitResult::failed)
                return failure(ClipboardReadErrorCode::readFailed, u"the X connection failed"_s);
            auto next = readProperty(nullptr);
            if (!next)
                return std::unexpected(next.error());
            if (next->isEmpty())
                return std::optional<QByteArray>{std::move(bytes)};
            if (bytes.size() + next->size() > maxBytes)
                return failure(ClipboardReadErrorCode::readFailed, u"the contents are larger than %1 bytes"_s.arg(maxBytes));
            bytes += *next;
        }
    }

    // The property's bytes, deleted after the read; `isIncr` (when given) tells of an INCR transfer.
    std::expected<QByteArray, ClipboardReadError> readProperty(bool* isIncr)
    {
        const uint32_t longs = uint32_t(maxBytes / 4 + 1);
        Freed<xcb_get_property_reply_t> reply{xcb_get_property_reply(
            c, xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, longs), nullptr)};
        if (!reply)
            return failure(ClipboardReadErrorCode::readFailed, u"the answer could not be read"_s);
        if (reply->bytes_after > 0)
            return failure(ClipboardReadErrorCode::readFailed, u"the contents are larger than %1 bytes"_s.arg(maxBytes));
        if (isIncr)
            *isIncr = reply->type == incr;
        if (reply->type == incr)
            return QByteArray{};
        const auto* value = static_cast<const char*>(xcb_get_property_value(reply.p));
        return QByteArray(value, xcb_get_property_value_length(reply.p));
    }

    ClipboardReader::Formats formats()
    {
        if (!open())
            return std::unexpected(ClipboardReadError{ClipboardReadErrorCode::readFailed, u"the display cannot be reached"_s});
        auto answer = convert(targets, "TARGETS");
        if (!answer)
            return std::unexpected(answer.error());
        QStringList result;
        if (!*answer)
            return result;
        const QByteArray& bytes = **answer;
        std::vector<xcb_atom_t> atoms(size_t(bytes.size()) / sizeof(xcb_atom_t));
        std::memcpy(atoms.data(), bytes.constData(), atoms.size() * sizeof(xcb_atom_t));
        std::vector<xcb_get_atom_name_cookie_t> cookies;
        for (const xcb_atom_t atom : atoms)
            cookies.push_back(xcb_get_atom_name(c, atom));
        for (const xcb_get_atom_name_cookie_t cookie : cookies) {
            Freed<xcb_get_atom_name_reply_t> reply{xcb_get_atom_name_reply(c, cookie, nullptr)};
            if (!reply)
                continue;
            const QByteArray name(xcb_get_atom_name_name(reply.p), xcb_get_atom_name_name_length(reply.p));
            QString format;
            if (isTextTarget(name))
                format = kPlainText;
            else if (!isMetaTarget(name) && name.contains('/'))
                format = QString::fromLatin1(name);
            if (!format.isEmpty() && !result.contains(format))
                result << format;
        }
        return result;
    }

    ClipboardReader::Data data(const QString& mimeType)
    {
        if (!open())
            return std::unexpected(ClipboardReadError{ClipboardReadErrorCode::readFailed, u"the display cannot be reached"_s});
        std::vector<QByteArray> names;
        if (mimeType == kPlainText)
            names.assign(std::begin(kTextTargets), std::end(kTextTargets));
        else
            names.push_back(mimeType.toLatin1());
        for (const QByteArray& name : names) {
            // A name the server has never heard of is one nobody offers.
            const xcb_atom_t target = name == "STRING" ? xcb_atom_t(XCB_ATOM_STRING) : existingAtom(name);
            if (target == XCB_ATOM_NONE)
                continue;
            auto answer = convert(target, name.constData());
            if (!answer)
                return std::unexpected(answer.error());
            if (*answer)
                return name == "STRING" ? QString::fromLatin1(**answer).toUtf8() : **answer;
        }
        return QByteArray{};
    }
};

}  // namespace XcbClipboardReading

struct XcbClipboardReader::Link : XcbClipboardReading::ReadLink {};

XcbClipboardReader::XcbClipboardReader(Options options)
    : m_options(std::move(options)), m_link(std::make_shared<Link>()), m_queue(u"didorazozavoru.clipboard-read"_s)
{
    m_link->displayName = m_options.displayName;
    m_link->timeout = m_options.timeout;
    m_link->maxBytes = m_options.maxBytes;
}

XcbClipboardReader::XcbClipboardReader() : XcbClipboardReader(Options{}) { }

XcbClipboardReader::~XcbClipboardReader() = default;

const QMimeData* XcbClipboardReader::ownContents() const
{
    if (m_options.ownContents)
        return m_options.ownContents();
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard && clipboard->ownsClipboard() ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
}

void XcbClipboardReader::readFormats(QObject* context, std::function<void(Formats)> done)
{
    auto reply = XcbClipboardReading::Reply<Formats>::make(context, std::move(done));
    if (const QMimeData* own = ownContents()) {
        XcbClipboardReading::Reply<Formats>::send(std::move(reply), formatsOf(*own));
        return;
    }
    m_queue.async([link = m_link, reply = std::move(reply)]() mutable {
        Formats result = link->formats();
        if (!result)
            qCWarning(lcXcbClipboardRead, "%s", qUtf8Printable(result.error().description()));
        XcbClipboardReading::Reply<Formats>::send(std::move(reply), std::move(result));
    });
}

void XcbClipboardReader::readData(const QString& mimeType, QObject* context, std::function<void(Data)> done)
{
    auto reply = XcbClipboardReading::Reply<Data>::make(context, std::move(done));
    if (const QMimeData* own = ownContents()) {
        XcbClipboardReading::Reply<Data>::send(std::move(reply), dataOf(*own, mimeType));
        return;
    }
    m_queue.async([link = m_link, mimeType, reply = std::move(reply)]() mutable {
        Data result = link->data(mimeType);
        if (!result)
            qCWarning(lcXcbClipboardRead, "%s", qUtf8Printable(result.error().description()));
        XcbClipboardReading::Reply<Data>::send(std::move(reply), std::move(result));
    });
}
