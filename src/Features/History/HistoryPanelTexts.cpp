#include "Features/History/HistoryPanelTexts.h"

#include "Shared/Localization/L10nCore.h"

using namespace Qt::StringLiterals;

namespace HistoryPanelTexts {

QString openInFinder()
{
    return L10n::string(u"Open in Finder"_s, u"Open in File Manager"_s,
                        u"History context menu item that shows the capture's file in the file manager"_s);
}

QString copy()
{
    return L10n::string(u"Copy"_s, u"Copy"_s, u"History context menu item that copies the capture"_s);
}

QString edit()
{
    return L10n::string(u"Edit"_s, u"Edit"_s, u"History context menu item that opens the capture in its editor"_s);
}

QString deleteAction()
{
    return L10n::string(u"Delete"_s, u"Delete"_s, u"History context menu item that deletes the capture at once"_s);
}

QString fileMissing()
{
    return L10n::string(u"File missing"_s, u"File missing"_s, u"History card notice over a capture whose file is gone"_s);
}

}  // namespace HistoryPanelTexts
