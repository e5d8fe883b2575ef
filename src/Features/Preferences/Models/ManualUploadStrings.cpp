#include "Features/Preferences/Models/ManualUploadStrings.h"

#include "Shared/Localization/L10nCore.h"

namespace {

// The catalogue's entry of `key`, looked up now.
QString lookUp(std::string_view key)
{
    const L10n::Entry* entry = L10n::entry(key);
    if (!entry)
        return QString::fromUtf8(key.data(), qsizetype(key.size()));
    return L10n::string(entry->key(), entry->englishDefault.toString(), entry->comment());
}

} // namespace

namespace ManualUploadStrings {
QString configureCloud() { return lookUp("cloud-operation.manual-upload.configure-cloud"); }
QString dropTitle() { return lookUp("cloud-operation.manual-upload.drop-title"); }
QString dropDescription() { return lookUp("cloud-operation.manual-upload.drop-description"); }
QString formats() { return lookUp("cloud-operation.manual-upload.formats"); }
QString browse() { return lookUp("cloud-operation.manual-upload.browse"); }
QString paste() { return lookUp("cloud-operation.manual-upload.paste"); }
QString title() { return lookUp("cloud-operation.manual-upload.title"); }
QString results() { return lookUp("cloud-operation.manual-upload.results"); }
QString copyLinks() { return lookUp("cloud-operation.manual-upload.copy-links"); }
QString clipboardCopyFailed() { return lookUp("cloud-operation.manual-upload.clipboard-copy-failed"); }
QString noClipboardImage() { return lookUp("cloud-operation.manual-upload.no-clipboard-image"); }
} // namespace ManualUploadStrings
