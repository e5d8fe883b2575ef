#pragma once

#include <QLatin1StringView>
#include <QString>

// The hidden file in a working folder that tells its working copy by the file's identity (device
// and inode, which a rename keeps), so that a user's file saved beside the copy is never taken
// for it. An editor holds a lock on it (flock) while it uses the folder, so that the start-up
// sweep of another process leaves the folder alone.
inline constexpr QLatin1StringView kVideoEditorWorkingCopyMarker{".working-copy"};

// Writes the marker of the working copy `copy` (complete, in its working folder) beside it. 0, or
// the errno of the failure. Any thread.
int writeVideoEditorWorkingCopyMarker(const QString& copy);

// An editor's hold on the working folder of the copy it edits: the folder's marker is locked
// while the object lives. Removes nothing by itself. GUI thread.
class VideoEditorWorkingFolder {
public:
    explicit VideoEditorWorkingFolder(QString folder);
    ~VideoEditorWorkingFolder();
    VideoEditorWorkingFolder(const VideoEditorWorkingFolder&) = delete;
    VideoEditorWorkingFolder& operator=(const VideoEditorWorkingFolder&) = delete;

    const QString& folder() const { return m_folder; }

    // Removes the working copy `copy` (the editor's source, as it is named now) when it lies in
    // the folder, then the marker and the folder when nothing else is left in it: a file the user
    // saved into the folder stays, and the folder and its marker with it. False when the folder
    // stays.
    bool removeOwnFiles(const QString& copy);

private:
    QString m_folder;
    int m_lock = -1;
};

// What the start-up sweep of working folders did.
struct VideoEditorWorkingFolderSweep {
    int removed = 0;  // folders removed
    int kept = 0;     // folders left because they hold files of the user's, or their files could not be removed
    int inUse = 0;    // folders an editor of another process holds
};

// Removes what editors of earlier runs left in `temporaryFolder`: in each folder of this user
// named "VideoEditor_" and a UUID that no editor holds, the working copy (the file its marker
// tells; in a folder without a marker, the one file it holds when it holds nothing else), then,
// when nothing else is left, the marker and the folder. Links are never followed. Blocks on the
// disk; any thread.
VideoEditorWorkingFolderSweep sweepVideoEditorWorkingFolders(const QString& temporaryFolder);
