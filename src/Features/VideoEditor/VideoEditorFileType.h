#pragma once

#include <QString>

class QMimeType;

// Which files the video editor opens: videos and GIFs, told by their content.

// The manager's test before it opens an editor: the file's content type (its bytes first, then its
// name) is a video or a GIF; a file whose type cannot be read (missing, unreadable) counts only
// when its extension is "gif", in any case. Reads the file's first bytes.
bool isVideoEditorFile(const QString& path);

// The empty editor's test of a file the user chose or dropped: the same content types, but a file
// whose type cannot be read or is unknown never passes, whatever its name. Reads the file's first
// bytes.
bool hasVideoEditorContentType(const QString& path);

// A content type the editor opens: video/* or image/gif, or one of their subtypes. An invalid or
// unknown (application/octet-stream) type is none.
bool isVideoEditorMimeType(const QMimeType& type);
