#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// A text of an onboarding step: its catalogue key and its English default.
struct OnboardingStepText {
    QString key;
    QString english;

    bool operator==(const OnboardingStepText&) const = default;
};

// How a step's model looks its texts up: the onboarding language's lookup, given by the view.
// Without one a text is its English default, and a format fills its "%@" in order.
struct OnboardingStepTexts {
    std::function<QString(const QString& key, const QString& english)> lookup;
    std::function<QString(const QString& key, const QString& english, const QStringList& arguments)> lookupFormat;

    QString operator()(const OnboardingStepText& text) const
    {
        return lookup ? lookup(text.key, text.english) : text.english;
    }

    QString format(const OnboardingStepText& text, const QStringList& arguments) const
    {
        if (lookupFormat)
            return lookupFormat(text.key, text.english, arguments);
        QString result;
        qsizetype next = 0;
        for (qsizetype i = 0; i < text.english.size(); ++i) {
            if (text.english[i] == u'%' && i + 1 < text.english.size() && text.english[i + 1] == u'@') {
                result += next < arguments.size() ? arguments[next] : QString();
                ++next;
                ++i;
                continue;
            }
            result += text.english[i];
        }
        return result;
    }
};
