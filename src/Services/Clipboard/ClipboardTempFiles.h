#pragma once

#include <QByteArray>
#include <QString>

#include <expected>
#include <functional>

// The files "DidoRazozavoru_clipboard_<UUID>.<ext>" that give a copied rendered image a file URL.
// Each copy writes a new one; when the next one is adopted, the previous one is deleted unless
// the clipboard, a history record or a quick-access card still points at it. GUI thread.
class ClipboardTempFiles {
public:
    ClipboardTempFiles() = delete;

    static constexpr QLatin1StringView namePrefix{"DidoRazozavoru_clipboard_"};

    // Writes `bytes` atomically to a new file in the temporary captures folder (created with its
    // parents); its path, or the error's text.
    static std::expected<QString, QString> write(const QByteArray& bytes, const QString& extension);
    // Makes `path` the current clipboard file and deletes the previous one when nothing uses it.
    static void adopt(const QString& path);

    // Whether something other than the clipboard still uses a file: by default a history record
    // with its path or a quick-access card showing it. Tests replace it; none restores the default.
    using InUseCheck = std::function<bool(const QString& path)>;
    static void setInUseCheck(InUseCheck check);
};
