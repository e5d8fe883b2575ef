#include "Features/Annotate/CombineImagesCoordinator.h"

#include "Shared/Localization/Texts/Combine.h"

CombineImagesCoordinator::CombineImagesCoordinator(CombineImagesPicking& picker, OpenCombineImages openCombineImages)
    : m_picker(picker), m_openCombineImages(std::move(openCombineImages))
{
}

CombineImagesPickerRequest CombineImagesCoordinator::pickerRequest()
{
    return {
        .title = L10n::Combine::pickerTitle(),
        .message = L10n::Combine::pickerMessage(),
        .confirmButtonTitle = L10n::Combine::pickerConfirm(),
        .allowedMimeTypes = {QStringLiteral("image/png"), QStringLiteral("image/jpeg"), QStringLiteral("image/webp"),
                             QStringLiteral("image/gif"), QStringLiteral("image/tiff"), QStringLiteral("image/heic")},
        .allowsMultipleSelection = true,
        .canChooseDirectories = false,
    };
}

void CombineImagesCoordinator::presentPicker() const
{
    const std::optional<QList<QUrl>> urls = m_picker.runModal(pickerRequest());
    if (!urls || urls->size() < 2 || !m_openCombineImages)
        return;
    m_openCombineImages(*urls);
}
