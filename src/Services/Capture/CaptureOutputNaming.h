#pragma once

#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/CaptureOutputKind.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QDateTime;
class UserDefaults;
class WindowList;

// The one definition of output file names: a user template such as
// "dadevoviza-{dateCompact}-{timeCompact}" expanded into a base name (no extension, "/" for
// sub-folders), cleaned into a safe relative path, and made unique in a target folder.
//
// Stateless; every function may run on any thread.
namespace CaptureOutputNaming {

struct DateToken {
    QStringView token;
    QStringView pattern;   // Unicode date pattern
};

// Expanded in this order, before {type}, {timestamp}, {appName} and {app_name}.
inline constexpr std::array<DateToken, 16> dateTokenStyles{{
    {u"{year}", u"yyyy"},
    {u"{yearShort}", u"yy"},
    {u"{year_short}", u"yy"},
    {u"{yy}", u"yy"},
    {u"{month}", u"MM"},
    {u"{monthName}", u"MMMM"},
    {u"{monthShort}", u"MMM"},
    {u"{month_name}", u"MMMM"},
    {u"{month_short}", u"MMM"},
    {u"{day}", u"dd"},
    {u"{date}", u"yyyy-MM-dd"},
    {u"{dateCompact}", u"yyyyMMdd"},
    {u"{time}", u"HH-mm-ss"},
    {u"{timeCompact}", u"HHmmss"},
    {u"{datetime}", u"yyyy-MM-dd_HH-mm-ss"},
    {u"{ms}", u"SSS"},
}};

// Each becomes "_" in a path component. "/" is not among them: it separates folders.
inline constexpr QStringView invalidPathComponentCharacters = u"\\:?%*|\"<>\n\r\t";

// Removed from the end of a name, whatever the kind.
inline constexpr std::array<QStringView, 7> knownExtensions{u"png", u"jpg", u"jpeg", u"webp", u"mov", u"mp4", u"gif"};

// The entry of every writer: the custom name cleaned when that leaves something, else the
// kind's effective template expanded at `date`. Never empty.
QString resolveBaseName(const std::optional<QString>& customName, CaptureOutputKind kind, const QDateTime& date,
                        const CaptureContext& context, const UserDefaults& defaults);

// The stored template of the kind trimmed, or its default template when blank or absent.
QString resolvedTemplate(CaptureOutputKind kind, const UserDefaults& defaults);

// Expands and cleans `templateText`; the fallback name when nothing is left.
QString resolveTemplateBaseName(const QString& templateText, CaptureOutputKind kind, const QDateTime& date,
                                const CaptureContext& context);

// The path of the first free name in `folder`: "base.ext", then "base_2.ext", "base_3.ext" …
// (the counter goes on the file name, never on a folder). Creates nothing. A base name that
// would lead outside `folder` is cleaned first, so the answer always lies inside it. A name longer
// than its file system takes loses the end of its base, never the counter or the extension.
QString makeUniqueFileURL(const QString& folder, const QString& baseName, const QString& fileExtension);

// The process's screenshot names for the image writer, read from `defaults` at every save.
std::function<QString(const std::optional<QString>&, const QDateTime&, const CaptureContext&)>
imageBaseNameResolver(const UserDefaults& defaults);

// --- The steps, for the settings preview and the tests

// Replaces the tokens of `templateText` (dates first, then the others), nothing else. Token
// values never carry "/", so only the template's own slashes make folders.
QString parseTemplate(const QString& templateText, CaptureOutputKind kind, const QDateTime& date,
                      const CaptureContext& context);
// A relative path of cleaned components; "." and ".." components vanish. Empty when nothing is left.
QString sanitizeBaseName(const QString& text);
QString sanitizePathComponent(const QString& component);
QString stripKnownExtension(const QString& name);
// `date` in local time under the user's locale; `style` is a Unicode date pattern of the table.
QString format(const QDateTime& date, QStringView style);
// "<type>-yyyyMMdd-HHmmss".
QString fallbackName(CaptureOutputKind kind, const QDateTime& date);

// Whether `path` is `folder` itself or lies below it, both compared as cleaned absolute paths.
bool isInside(const QString& path, const QString& folder);

} // namespace CaptureOutputNaming

// The front application at capture time: absent when this program (`ownPid`, none: this
// process) or nothing is in front. The name is the window's program class (WM_CLASS).
CaptureContext captureContextFromFrontmostApp(WindowList& windows, std::optional<int32_t> ownPid = std::nullopt);
// The program of process `pid` by its windows, and the given window title unchanged.
CaptureContext captureContextFromPID(WindowList& windows, std::optional<int32_t> pid,
                                     const std::optional<QString>& windowTitle);
