#pragma once

#include <QByteArray>
#include <QString>

#include <expected>
#include <functional>

// The files "DidoRazozavoru_clipboard_<UUID>.<ext>" that give a copied rendered image a file URL.
// Each copy writes a new one; when the next one is adopted, the previous one is deleted unless
// the clipboard or something else (`inUse`) still points at it. GUI thread.
class ClipboardTempFiles {
public:
    // Whether something other than the clipboard still uses a file; the shared instance asks
    // the history records and the quick-access cards.
    using InUseCheck = std::function<bool(const QString& path)>;

    // Files go to `folder` (the temporary captures folder), made with its parents when needed.
    ClipboardTempFiles(QString folder, InUseCheck inUse);

    static ClipboardTempFiles& shared();

    static constexpr QLatin1StringView namePrefix{"DidoRazozavoru_clipboard_"};

    // Writes `bytes` atomically to a new file in the folder; its path, or the error's text.
    std::expected<QString, QString> write(const QByteArray& bytes, const QString& extension) const;
    // Makes `path` the current clipboard file and deletes the previous one when nothing uses it.
    void adopt(const QString& path);

private:
    QString m_folder;
    InUseCheck m_inUse;
    QString m_current;
};
