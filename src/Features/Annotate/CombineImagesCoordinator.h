#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// What the open panel for choosing images to combine shows and allows.
struct CombineImagesPickerRequest {
    QString title;
    QString message;
    QString confirmButtonTitle;
    QStringList allowedMimeTypes;  // in this order
    bool allowsMultipleSelection = true;
    bool canChooseDirectories = false;

    friend bool operator==(const CombineImagesPickerRequest&, const CombineImagesPickerRequest&) = default;
};

// A modal open panel: the chosen files in the panel's order, or none when cancelled.
class CombineImagesPicking {
public:
    virtual ~CombineImagesPicking() = default;
    virtual std::optional<QList<QUrl>> runModal(const CombineImagesPickerRequest& request) = 0;
};

// Lets the user choose two or more images and opens a combine window for them. Holds no state of
// its own; the panel and the window opener are passed in.
class CombineImagesCoordinator {
public:
    using OpenCombineImages = std::function<void(const QList<QUrl>& urls)>;

    CombineImagesCoordinator(CombineImagesPicking& picker, OpenCombineImages openCombineImages);

    static CombineImagesPickerRequest pickerRequest();

    // Blocks in the panel; a cancel or a single file does nothing.
    void presentPicker() const;

private:
    CombineImagesPicking& m_picker;
    OpenCombineImages m_openCombineImages;
};
