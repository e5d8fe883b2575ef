#include "Platform/Core/FileNameLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>

#include <cerrno>
#include <unistd.h>

namespace FileNameLimit {

namespace {

QString joined(QStringView head, QStringView stem, QStringView tail)
{
    QString name;
    name.reserve(head.size() + stem.size() + tail.size());
    name.append(head).append(stem).append(tail);
    return name;
}

}  // namespace

int bytesIn(const QString& folder)
{
    QString path = QFileInfo(folder.isEmpty() ? QDir::currentPath() : folder).absoluteFilePath();
    for (int depth = 0; depth < 256; ++depth) {
        errno = 0;
        const long limit = ::pathconf(QFile::encodeName(path).constData(), _PC_NAME_MAX);
        if (limit > 0)
            return int(std::min<long>(limit, 4096));
        if (errno != ENOENT && errno != ENOTDIR)
            break;
        const QString parent = QFileInfo(path).absolutePath();
        if (parent == path)
            break;
        path = parent;
    }
    return usualLimit;
}

qsizetype encodedSize(QStringView text)
{
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            bytes += 1;
        } else if (c < 0x800) {
            bytes += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else {
            bytes += 3;  // a lone surrogate is written as U+FFFD
        }
    }
    return bytes;
}

QString fitted(QStringView head, QStringView stem, QStringView tail, int limit)
{
    const qsizetype room = qsizetype(limit) - encodedSize(head) - encodedSize(tail);
    if (encodedSize(stem) <= room)
        return joined(head, stem, tail);
    qsizetype keep = 0;
    if (room > 0) {
        const QString text = stem.toString();
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
        qsizetype bytes = 0;
        for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
            bytes += encodedSize(stem.sliced(keep, at - keep));
            if (bytes > room)
                break;
            keep = at;
        }
    }
    QStringView kept = stem.first(keep);
    while (!kept.isEmpty() && kept.back().isSpace())
        kept.chop(1);
    return joined(head, kept, tail);
}

QString fittedPath(const QString& folder, QStringView head, QStringView stem, QStringView tail)
{
    return QDir(folder).filePath(fitted(head, stem, tail, bytesIn(folder)));
}

}  // namespace FileNameLimit
