#pragma once

#include "Services/Recording/RecordingSession.h"

#include <QTest>

#include <gtest/gtest.h>

// Ends a session's recording as the engine's stop does: capture off, inputs finished, and the
// writer's finish waited for.
inline void finishRecordingSession(RecordingSession& session)
{
    session.setIsCapturing(false);
    session.finishInputs();
    bool finished = false;
    session.finishWriting([&] { finished = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, 120000));
}
