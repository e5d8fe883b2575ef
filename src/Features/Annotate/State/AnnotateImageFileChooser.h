#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// The panel that lets the user pick image files to add to an editor. The window shows a file
// dialog; tests answer with files of their own.
class AnnotateImageFileChooser {
public:
    virtual ~AnnotateImageFileChooser() = default;
    // The chosen files (several allowed), empty when cancelled. `nameFilter` lists the accepted
    // patterns, e.g. "*.png *.jpg".
    virtual QList<QUrl> chooseImageFiles(const QString& nameFilter) = 0;
};
