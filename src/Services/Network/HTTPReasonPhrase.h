#pragma once

#include <QString>

// The reason phrase of an HTTP status in lower case, as the URL loading system words it
// ("not found", "internal server error"); a status it has no phrase for gets the phrase of its
// class ("client error", "server error").
QString httpReasonPhrase(int statusCode);
