#pragma once

#include "Platform/Core/RunJournal.h"

#include <QString>
#include <QStringList>

#include <memory>

// The recordings whose GIF conversion runs now, so that the start after a run that ended
// mid-conversion (a kill, a crash, a quit) can remove the partial GIF, keep the recorded video in
// the history and tell the user. One RunJournal entry a conversion, naming its video. Any thread.
class InterruptedGIFConversions {
public:
    // No folder: nothing is listed.
    explicit InterruptedGIFConversions(QString folder);
    // "Conversions in progress" in the application-support folder.
    static InterruptedGIFConversions& shared();

    const QString& folder() const { return m_journal.folder(); }

    // Lists the conversion of `videoPath` until the entry goes (or is left for the next start);
    // null when it could not be listed.
    std::unique_ptr<RunJournal::Entry> begin(const QString& videoPath) const;
    // For every conversion that ended without its GIF: removes the partial GIFs beside its video,
    // then answers the videos that are still there (regular files). Call at start. Blocks on the
    // disk.
    QStringList recover() const;

private:
    RunJournal m_journal;
};
