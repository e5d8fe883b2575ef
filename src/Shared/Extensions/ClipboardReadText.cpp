#include "Shared/Extensions/ClipboardReadText.h"

#include "Shared/Localization/Texts/Common.h"

QString clipboardReadErrorText(const ClipboardReadError& error)
{
    return error.code == ClipboardReadErrorCode::ownerDidNotAnswer ? L10n::Common::clipboardOwnerDidNotAnswer()
                                                                   : L10n::Common::clipboardReadFailed();
}
