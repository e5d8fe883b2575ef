#include "Services/Cloud/GoogleDriveTokens.h"

using namespace Qt::StringLiterals;

GoogleEndpoints GoogleEndpoints::google()
{
    return {QUrl(u"https://accounts.google.com"_s), QUrl(u"https://oauth2.googleapis.com"_s),
            QUrl(u"https://www.googleapis.com"_s), QUrl(u"https://www.googleapis.com"_s), QUrl(u"https://drive.google.com"_s)};
}
