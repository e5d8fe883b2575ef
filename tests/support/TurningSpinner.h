#pragma once

#include "Common/Components/AppToastSpinnerView.h"

#include <QAbstractButton>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Whether `area` shows a spinner that turns: the program's spinner is inside it, shown and
// turning, and what it paints changes while it is watched. A busy bar a style draws still, or a
// still symbol, fails.
inline ::testing::AssertionResult showsTurningSpinner(const QWidget* area)
{
    if (!area)
        return ::testing::AssertionFailure() << "no area";
    auto* spinner = area->findChild<AppToastSpinnerView*>();
    if (!spinner)
        return ::testing::AssertionFailure() << "no spinner in " << area->objectName().toStdString();
    // A widget added to a shown layout is shown on a later turn.
    if (!QTest::qWaitFor([&] { return spinner->isVisible() && spinner->isSpinning(); }, 5000))
        return ::testing::AssertionFailure() << "the spinner is not turning";
    const QImage first = spinner->grab().toImage();
    if (!QTest::qWaitFor([&] { return spinner->grab().toImage() != first; }, 5000))
        return ::testing::AssertionFailure() << "the spinner paints the same picture over time";
    return ::testing::AssertionSuccess();
}

// Whether `button`'s icon turns: what it shows changes while it is watched.
inline ::testing::AssertionResult turnsItsIcon(const QAbstractButton* button)
{
    if (!button)
        return ::testing::AssertionFailure() << "no button";
    const auto picture = [button] { return button->icon().pixmap(button->iconSize()).toImage(); };
    const QImage first = picture();
    if (first.isNull())
        return ::testing::AssertionFailure() << "no icon";
    if (!QTest::qWaitFor([&] { return picture() != first; }, 5000))
        return ::testing::AssertionFailure() << "the icon stays the same picture";
    return ::testing::AssertionSuccess();
}
