#pragma once

#include "support/Session.h"

#include <QString>
#include <QUrl>

// The local S3-compatible server the test command starts beside Xvfb (scripts/s3rver.sh): its URL
// comes in DZ_S3RVER_URL; it holds the bucket "dz-test" and knows the access key "S3RVER". It
// accepts any Signature Version 4 signature of a known key, so signatures are checked elsewhere.
namespace S3rver {
inline const QString bucket = QStringLiteral("dz-test");
inline const QString accessKey = QStringLiteral("S3RVER");
inline const QString secretKey = QStringLiteral("S3RVER");
inline QUrl url() { return QUrl(qEnvironmentVariable("DZ_S3RVER_URL")); }
} // namespace S3rver

// Tests against the server call this first: under the test command (DZ_REQUIRE_SESSION=1) a
// missing server fails the test; run alone, the test is skipped.
#define DZ_REQUIRE_S3RVER()                                                                        \
    DZ_REQUIRE_SESSION_PART(qEnvironmentVariableIsEmpty("DZ_S3RVER_URL"),                          \
                            "DZ_S3RVER_URL is not set; the test command starts s3rver for these tests", \
                            "needs the local S3 server (DZ_S3RVER_URL, scripts/s3rver.sh start)")
