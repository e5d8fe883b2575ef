#include "Features/Annotate/InlineOutput/CaptureOutputClipboard.h"

#include "Common/Components/AppToastManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/ClipboardChangeCount.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/CaptureOutput.h"
#include "Shared/Localization/Texts/Common.h"

#include <QClipboard>

using namespace Qt::StringLiterals;

namespace CaptureOutputClipboard {

namespace {
constexpr double kToastSeconds = 1.6;
constexpr double kFailureToastSeconds = 2.5;
}

Dependencies defaultDependencies()
{
    return ProcessWiring<&CaptureOutputClipboard::defaultDependencies>::make();
}

bool copy(const QString& text)
{
    return copy(text, defaultDependencies());
}

bool copy(const QString& text, const Dependencies& dependencies)
{
    QClipboard* clipboard = dependencies.clipboard;
    bool copied = false;
    if (clipboard) {
        ClipboardChangeCount::writeText(text);
        // Under X11 the clipboard is ours only once the server granted the selection.
        copied = clipboard->ownsClipboard() && clipboard->text() == text;
    }
    if (!copied) {
        if (dependencies.logger)
            dependencies.logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::clipboard,
                                     u"Copy to clipboard failed: the clipboard did not take the text"_s);
        // The user pressed Copy: without a word the old clipboard would pass for the copy.
        if (dependencies.toasts)
            dependencies.toasts->show(L10n::CaptureOutput::copyTextFailed(), AppToastStyle::error, AppToastPosition::bottomCenter,
                                      kFailureToastSeconds, AppToastVariant::regular, AppToastIconMode::symbol);
        return false;
    }
    if (dependencies.toasts)
        dependencies.toasts->show(L10n::Common::copiedToClipboard(), AppToastStyle::success, AppToastPosition::bottomCenter,
                                  kToastSeconds, AppToastVariant::compact, AppToastIconMode::symbol);
    return true;
}

}  // namespace CaptureOutputClipboard
