#include "Platform/Desktop/SessionBusNameProbe.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace SessionBusNameProbe {

namespace {

using Clock = std::chrono::steady_clock;

// Replies to Hello, NameHasOwner and the hand-over's calls, and the NameAcquired signal between
// them, are a few hundred bytes; anything far larger is not an answer this probe asked for.
constexpr std::size_t kMostMessageBytes = 64 * 1024;
constexpr std::size_t kMostReadBytes = 1024 * 1024;

constexpr uint32_t kHelloSerial = 1;
constexpr uint32_t kQuestionSerial = 2;
constexpr uint32_t kWatchSerial = 3;
constexpr uint32_t kFirstAskedSerial = 4;
constexpr uint32_t kCallSerial = 5;

enum MessageType : uint8_t { methodCall = 1, methodReturn = 2, error = 3, signal = 4 };
enum HeaderField : uint8_t { path = 1, interface = 2, member = 3, destination = 6, signature = 8, replySerial = 5 };

// Two lower-case hex digits for `byte`.
void appendHex(std::string& out, unsigned char byte)
{
    static constexpr char digits[] = "0123456789abcdef";
    out += digits[byte >> 4];
    out += digits[byte & 0xf];
}

// --- Addresses

std::optional<std::string> unescaped(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            out += value[i];
            continue;
        }
        if (i + 2 >= value.size())
            return std::nullopt;
        const auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9')
                return c - '0';
            if (c >= 'a' && c <= 'f')
                return c - 'a' + 10;
            if (c >= 'A' && c <= 'F')
                return c - 'A' + 10;
            return -1;
        };
        const int high = hex(value[i + 1]), low = hex(value[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out += char(high * 16 + low);
        i += 2;
    }
    return out;
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The socket address of one entry ("unix:path=…" or "unix:abstract=…"), or none for any other.
std::optional<std::pair<sockaddr_un, socklen_t>> socketOf(std::string_view entry)
{
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos || entry.substr(0, colon) != "unix")
        return std::nullopt;
    std::optional<std::string> path, abstract;
    for (const std::string_view pair : split(entry.substr(colon + 1), ',')) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = pair.substr(0, equals);
        std::optional<std::string> value = unescaped(pair.substr(equals + 1));
        if (!value)
            return std::nullopt;
        if (key == "path")
            path = std::move(value);
        else if (key == "abstract")
            abstract = std::move(value);
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path && !abstract && !path->empty() && path->size() < sizeof address.sun_path) {
        std::memcpy(address.sun_path, path->data(), path->size());
        return std::pair{address, socklen_t(offsetof(sockaddr_un, sun_path) + path->size() + 1)};
    }
    if (abstract && !path && !abstract->empty() && abstract->size() < sizeof address.sun_path) {
        std::memcpy(address.sun_path + 1, abstract->data(), abstract->size());
        return std::pair{address, socklen_t(offsetof(sockaddr_un, sun_path) + 1 + abstract->size())};
    }
    return std::nullopt;
}

// --- Messages (the D-Bus wire format, little-endian)

void pad(std::string& out, std::size_t alignment)
{
    while (out.size() % alignment)
        out += '\0';
}

void putU32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += char((value >> (8 * i)) & 0xff);
}

void putString(std::string& out, std::string_view text)
{
    pad(out, 4);
    putU32(out, uint32_t(text.size()));
    out += text;
    out += '\0';
}

void putField(std::string& out, HeaderField code, char type, std::string_view value)
{
    pad(out, 8);
    out += char(code);
    out += '\1';
    out += type;
    out += '\0';
    if (type == 'g') {
        out += char(value.size());
        out += value;
        out += '\0';
    } else {
        putString(out, value);
    }
}

struct Call {
    std::string_view destination, objectPath, interfaceName, memberName, bodySignature;
    std::string body; // marshalled from the message's 8-aligned start of body
};

std::string methodCallMessage(uint32_t serial, const Call& call)
{
    std::string out{'l', char(methodCall), '\0', '\1'};
    putU32(out, uint32_t(call.body.size()));
    putU32(out, serial);
    putU32(out, 0); // the length of the header fields, set below
    putField(out, path, 'o', call.objectPath);
    putField(out, destination, 's', call.destination);
    putField(out, interface, 's', call.interfaceName);
    putField(out, member, 's', call.memberName);
    if (!call.bodySignature.empty())
        putField(out, signature, 'g', call.bodySignature);
    std::string fieldsLength;
    putU32(fieldsLength, uint32_t(out.size() - 16));
    out.replace(12, 4, fieldsLength);
    pad(out, 8);
    return out + call.body;
}

// A call of the bus's own interface, with no argument or one string.
std::string busCall(uint32_t serial, std::string_view memberName, std::optional<std::string_view> argument)
{
    std::string body;
    if (argument)
        putString(body, *argument);
    return methodCallMessage(serial, {"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", memberName,
                                      argument ? "s" : "", std::move(body)});
}

// An empty array: its length, then the padding to its elements' alignment, there even when empty.
void putEmptyArray(std::string& out, std::size_t elementAlignment)
{
    pad(out, 4);
    putU32(out, 0);
    pad(out, elementAlignment);
}

// org.freedesktop.Application's ActivateAction(s, av, a{sv}) with no parameters and no platform
// data, or Activate(a{sv}) without an action.
std::string applicationCall(uint32_t serial, std::string_view destinationName, const ApplicationCall& call,
                            std::optional<std::string_view> action)
{
    std::string body;
    if (action) {
        putString(body, *action);
        putEmptyArray(body, 1);
    }
    putEmptyArray(body, 8);
    return methodCallMessage(serial, {destinationName, call.objectPath, call.interface, action ? "ActivateAction" : "Activate",
                                      action ? "sava{sv}" : "a{sv}", std::move(body)});
}

struct Message {
    uint8_t type = 0;
    std::optional<uint32_t> replySerial;
    std::string memberName;
    std::string signature;
    std::string body;
    bool bigEndian = false;
};

uint32_t u32At(std::string_view bytes, std::size_t at, bool bigEndian)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const uint32_t byte = uint8_t(bytes[at + std::size_t(i)]);
        value |= bigEndian ? byte << (8 * (3 - i)) : byte << (8 * i);
    }
    return value;
}

constexpr std::size_t aligned(std::size_t at, std::size_t alignment)
{
    return (at + alignment - 1) / alignment * alignment;
}

// The length of the whole message at the front of `bytes`: 0 while incomplete, nothing when it
// cannot be one.
std::optional<std::size_t> messageLength(std::string_view bytes)
{
    if (bytes.size() < 16)
        return 0;
    const bool bigEndian = bytes[0] == 'B';
    if ((bytes[0] != 'l' && !bigEndian) || bytes[3] != 1)
        return std::nullopt;
    const std::size_t bodyLength = u32At(bytes, 4, bigEndian), fieldsLength = u32At(bytes, 12, bigEndian);
    if (bodyLength > kMostMessageBytes || fieldsLength > kMostMessageBytes)
        return std::nullopt;
    const std::size_t total = aligned(16 + fieldsLength, 8) + bodyLength;
    return bytes.size() < total ? 0 : total;
}

// The fields this probe reads from one whole message, or nothing for a malformed one.
std::optional<Message> parse(std::string_view bytes)
{
    Message message;
    message.bigEndian = bytes[0] == 'B';
    message.type = uint8_t(bytes[1]);
    const std::size_t fieldsEnd = 16 + u32At(bytes, 12, message.bigEndian);
    std::size_t at = 16;
    while (true) {
        at = aligned(at, 8);
        if (at >= fieldsEnd)
            break;
        if (at + 4 > fieldsEnd)
            return std::nullopt;
        const uint8_t code = uint8_t(bytes[at]);
        const std::size_t typeLength = uint8_t(bytes[at + 1]);
        if (typeLength != 1 || bytes[at + 3] != '\0')
            return std::nullopt;
        const char type = bytes[at + 2];
        at += 4;
        std::string_view value;
        std::optional<uint32_t> number;
        switch (type) {
        case 's':
        case 'o': {
            at = aligned(at, 4);
            if (at + 4 > fieldsEnd)
                return std::nullopt;
            const std::size_t length = u32At(bytes, at, message.bigEndian);
            if (length > fieldsEnd || at + 4 + length + 1 > fieldsEnd)
                return std::nullopt;
            value = bytes.substr(at + 4, length);
            at += 4 + length + 1;
            break;
        }
        case 'g': {
            if (at + 1 > fieldsEnd)
                return std::nullopt;
            const std::size_t length = uint8_t(bytes[at]);
            if (at + 1 + length + 1 > fieldsEnd)
                return std::nullopt;
            value = bytes.substr(at + 1, length);
            at += 1 + length + 1;
            break;
        }
        case 'u':
        case 'i':
        case 'b':
        case 'h':
            at = aligned(at, 4);
            if (at + 4 > fieldsEnd)
                return std::nullopt;
            number = u32At(bytes, at, message.bigEndian);
            at += 4;
            break;
        case 'y':
            if (at + 1 > fieldsEnd)
                return std::nullopt;
            number = uint8_t(bytes[at]);
            at += 1;
            break;
        default:
            return std::nullopt;
        }
        if (code == replySerial && type == 'u')
            message.replySerial = number;
        else if (code == signature && type == 'g')
            message.signature = std::string(value);
        else if (code == member && type == 's')
            message.memberName = std::string(value);
    }
    message.body = std::string(bytes.substr(aligned(fieldsEnd, 8)));
    return message;
}

// --- The conversation

class Connection {
public:
    Connection(int fd, Clock::time_point deadline) : m_fd(fd), m_deadline(deadline) {}
    ~Connection() { ::close(m_fd); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool send(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent > 0) {
                bytes.remove_prefix(std::size_t(sent));
                continue;
            }
            if (sent < 0 && retry(POLLOUT))
                continue;
            return false;
        }
        return true;
    }

    // More bytes into the buffer; false at the end of the stream, an error or the deadline.
    bool receive()
    {
        char chunk[4096];
        while (m_received.size() < kMostReadBytes) {
            const ssize_t got = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (got > 0) {
                m_received.append(chunk, std::size_t(got));
                return true;
            }
            if (got < 0 && retry(POLLIN))
                continue;
            return false;
        }
        return false;
    }

    std::string& received() { return m_received; }
    void setDeadline(Clock::time_point deadline) { m_deadline = deadline; }

private:
    // After a call that failed: whether to call again (interrupted, or the socket ready in time).
    bool retry(short events)
    {
        return errno == EINTR || ((errno == EAGAIN || errno == EWOULDBLOCK) && wait(events));
    }

    bool wait(short events)
    {
        while (true) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_deadline - Clock::now()).count();
            if (left <= 0)
                return false;
            pollfd descriptor{m_fd, events, 0};
            const int ready = ::poll(&descriptor, 1, int(std::min<long long>(left, 60'000)));
            if (ready > 0)
                return true;
            if (ready < 0 && errno != EINTR)
                return false;
        }
    }

    int m_fd;
    Clock::time_point m_deadline;
    std::string m_received;
};

// The first message `wanted` takes; nothing when the stream ends, breaks or holds what is no
// message.
template<typename Wanted>
std::optional<Message> awaitMessage(Connection& bus, const Wanted& wanted)
{
    while (true) {
        const std::optional<std::size_t> length = messageLength(bus.received());
        if (!length)
            return std::nullopt;
        if (*length == 0) {
            if (!bus.receive())
                return std::nullopt;
            continue;
        }
        const std::string bytes = bus.received().substr(0, *length);
        bus.received().erase(0, *length);
        std::optional<Message> message = parse(bytes);
        if (!message)
            return std::nullopt;
        if (wanted(*message))
            return message;
    }
}

// Whether `message` is the reply to call `serial`, or an error reply (of this call or of one
// before it, Hello's: the conversation fails); not a signal, a call or an earlier call's reply.
bool isReplyTo(const Message& message, uint32_t serial)
{
    return message.replySerial && (message.type == error || (message.type == methodReturn && *message.replySerial == serial));
}

std::optional<Message> awaitReply(Connection& bus, uint32_t serial)
{
    return awaitMessage(bus, [serial](const Message& message) { return isReplyTo(message, serial); });
}

// The strings at the front of a body of strings ("sss"); fewer when it holds fewer.
std::vector<std::string_view> bodyStrings(const Message& message, std::size_t count)
{
    std::vector<std::string_view> strings;
    std::size_t at = 0;
    while (strings.size() < count) {
        at = aligned(at, 4);
        if (at + 4 > message.body.size())
            break;
        const std::size_t length = u32At(message.body, at, message.bigEndian);
        if (length >= message.body.size() || at + 4 + length + 1 > message.body.size())
            break;
        strings.push_back(std::string_view(message.body).substr(at + 4, length));
        at += 4 + length + 1;
    }
    return strings;
}

Answer converse(Connection& bus, std::string_view name)
{
    // The credentials byte, then EXTERNAL authentication as this user (the bus compares the id
    // with the socket's peer credentials).
    std::string auth{'\0'};
    auth += "AUTH EXTERNAL ";
    for (const char c : std::to_string(::geteuid()))
        appendHex(auth, uint8_t(c));
    auth += "\r\n";
    if (!bus.send(auth))
        return Answer::unknown;
    std::size_t lineEnd;
    while ((lineEnd = bus.received().find("\r\n")) == std::string::npos) {
        if (bus.received().size() > 512 || !bus.receive())
            return Answer::unknown;
    }
    if (bus.received().compare(0, 3, "OK ") != 0)
        return Answer::unknown;
    bus.received().erase(0, lineEnd + 2);
    if (!bus.send("BEGIN\r\n" + busCall(kHelloSerial, "Hello", std::nullopt) + busCall(kQuestionSerial, "NameHasOwner", name)))
        return Answer::unknown;

    const std::optional<Message> message = awaitReply(bus, kQuestionSerial);
    // An error of Hello or of the question: a full library asks again.
    if (!message || message->type == error)
        return Answer::unknown;
    if (message->signature != "b" || message->body.size() < 4)
        return Answer::unknown;
    return u32At(message->body, 0, message->bigEndian) != 0 ? Answer::owned : Answer::free;
}

// The connection to the first entry of `address` that takes one, or why there is none.
struct Opened {
    std::optional<int> fd;
    Answer answer = Answer::unknown; // without a connection
};

Opened connectTo(std::string_view address)
{
    bool unreadEntry = false;
    for (const std::string_view entry : split(address, ';')) {
        if (entry.empty())
            continue;
        const auto target = socketOf(entry);
        if (!target) {
            unreadEntry = true;
            continue;
        }
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return {};
        int connected;
        do
            connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&target->first), target->second);
        while (connected != 0 && errno == EINTR);
        if (connected != 0) {
            ::close(fd);
            continue; // as libdbus does: the next entry of the list
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        return {fd, Answer::unknown};
    }
    // Some entry was of a kind a full library may still reach.
    if (unreadEntry || address.empty())
        return {};
    return {std::nullopt, Answer::noBus};
}

// --- Saved addresses

// The whole of a small regular file (at most `most` bytes), not followed through a link; owned by
// this user when `ownOnly`. Never blocks on a FIFO or a device.
std::optional<std::string> smallRegularFile(const std::string& path, std::size_t most, bool ownOnly)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat status{};
    std::optional<std::string> text;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && std::size_t(status.st_size) <= most
        && (!ownOnly || status.st_uid == ::geteuid())) {
        std::string bytes(most + 1, '\0');
        std::size_t length = 0;
        for (;;) {
            const ssize_t got = ::read(fd, bytes.data() + length, bytes.size() - length);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            length += std::size_t(got);
            if (length == bytes.size())
                break;
        }
        if (length <= most) {
            bytes.resize(length);
            text = std::move(bytes);
        }
    }
    ::close(fd);
    return text;
}

// This machine's id as D-Bus reads it: 32 hexadecimal digits, from D-Bus's own file, else the
// system's; empty without one.
std::string machineId()
{
    for (const char* path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        const std::optional<std::string> text = smallRegularFile(path, 256, false);
        if (!text || text->size() < 32)
            continue;
        const std::string id = text->substr(0, 32);
        const bool hex = std::ranges::all_of(id, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
        const bool ends = std::all_of(text->begin() + 32, text->end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
        if (hex && ends)
            return id;
    }
    return {};
}

// The display as dbus-launch names its file: without the screen number, without "localhost:",
// "localhost.localdomain:" or a lone ":" in front, any other ":" as "_".
std::string displayFilePart(std::string display)
{
    if (const std::size_t colon = display.rfind(':'); colon != std::string::npos)
        if (const std::size_t dot = display.find('.', colon); dot != std::string::npos)
            display.resize(dot);
    for (const std::string_view prefix : {"localhost.localdomain:", "localhost:", ":"})
        if (display.starts_with(prefix))
            display.erase(0, prefix.size());
    std::ranges::replace(display, ':', '_');
    return display;
}

} // namespace

std::string autolaunchedAddress()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return {};
    const std::string machine = machineId();
    if (machine.empty())
        return {};
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || !*home)
        return {};
    const std::optional<std::string> text =
        smallRegularFile(std::string(home) + "/.dbus/session-bus/" + machine + "-" + displayFilePart(display), 8 * 1024, true);
    if (!text)
        return {};
    // The line "DBUS_SESSION_BUS_ADDRESS='<address>'", as dbus-launch writes it.
    constexpr std::string_view key = "DBUS_SESSION_BUS_ADDRESS='";
    for (const std::string_view line : split(*text, '\n')) {
        if (!line.starts_with(key) || !line.ends_with('\'') || line.size() <= key.size() + 1)
            continue;
        const std::string_view address = line.substr(key.size(), line.size() - key.size() - 1);
        if (std::ranges::all_of(address, [](char c) { return c > ' ' && c < 0x7f && c != '\''; }))
            return std::string(address);
    }
    return {};
}

std::string sessionAddress()
{
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return {};
    const std::string socketPath = std::string(runtime) + "/bus";
    struct stat status{};
    if (::stat(socketPath.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode) || status.st_uid != ::geteuid())
        return {};
    // The path as an address value: the bytes D-Bus leaves unescaped, every other one as %XX.
    std::string address = "unix:path=";
    for (const char c : socketPath) {
        const unsigned char u = uint8_t(c);
        if (std::isalnum(u) || std::strchr("-_/.\\*", c)) {
            address += c;
        } else {
            address += '%';
            appendHex(address, u);
        }
    }
    return address;
}

Answer ask(std::string_view address, std::string_view name, std::chrono::milliseconds timeout)
{
    const Opened opened = connectTo(address);
    if (!opened.fd)
        return opened.answer;
    Connection bus(*opened.fd, Clock::now() + timeout);
    return converse(bus, name);
}

HandOverResult askAndHandOver(std::string_view address, std::string_view name, const ApplicationCall& call,
                              std::chrono::milliseconds askTimeout, std::chrono::milliseconds callTimeout)
{
    const Opened opened = connectTo(address);
    if (!opened.fd)
        return {opened.answer, HandOver::notOwned};
    Connection bus(*opened.fd, Clock::now() + askTimeout);
    const Answer answer = converse(bus, name);
    if (answer != Answer::owned)
        return {answer, HandOver::notOwned};
    if (call.firstAsked) {
        // The bus's word that the owner gave the name up, watched for before the owner is asked,
        // so that the release cannot pass unseen.
        const auto isRelease = [name](const Message& message) {
            if (message.type != signal || message.memberName != "NameOwnerChanged" || message.signature != "sss")
                return false;
            const std::vector<std::string_view> names = bodyStrings(message, 3);
            return names.size() == 3 && names[0] == name && names[2].empty();
        };
        const std::string watch = busCall(kWatchSerial, "AddMatch",
            "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',member='NameOwnerChanged',"
            "path='/org/freedesktop/DBus',arg0='" + std::string(name) + "'");
        bool released = false;
        bus.setDeadline(Clock::now() + callTimeout);
        std::optional<Message> granted;
        if (bus.send(watch + applicationCall(kFirstAskedSerial, name, call, call.firstAsked)))
            granted = awaitMessage(bus, [&](const Message& message) {
                released = released || isRelease(message);
                return isReplyTo(message, kFirstAskedSerial);
            });
        if (granted && granted->type == methodReturn) {
            bus.setDeadline(Clock::now() + callTimeout);
            if (released || awaitMessage(bus, isRelease))
                return {answer, HandOver::madeWay};
        }
    }
    bus.setDeadline(Clock::now() + callTimeout);
    std::optional<Message> reply;
    if (bus.send(applicationCall(kCallSerial, name, call, call.action)))
        reply = awaitReply(bus, kCallSerial);
    return {answer, reply && reply->type == methodReturn ? HandOver::delivered : HandOver::failed};
}

} // namespace SessionBusNameProbe
