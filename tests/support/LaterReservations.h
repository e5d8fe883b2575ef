#pragma once

#include "Services/Cloud/CloudCallLater.h"
#include "Services/Cloud/CloudManaging.h"

#include <QList>

#include <functional>
#include <optional>
#include <utility>

// Answers a reservation the way the cloud manager does: on a later turn of the event loop.
inline void answerReservationLater(CloudManaging::ReserveCompletion done, std::optional<CloudUploadReservation> reservation = std::nullopt)
{
    cloudAnswerLater<std::optional<CloudUploadReservation>>(std::move(done), std::move(reservation));
}

// The reservation answers of a test storage: on a later turn, or, while `hold` is set, only when
// the test releases them.
struct LaterReservations {
    bool hold = false;
    QList<std::function<void()>> held;

    void answer(CloudManaging::ReserveCompletion done, std::optional<CloudUploadReservation> reservation)
    {
        if (!hold) {
            answerReservationLater(std::move(done), std::move(reservation));
            return;
        }
        held << [done = std::move(done), reservation = std::move(reservation)] { done(reservation); };
    }
    // Runs the held answers now, in the order asked.
    void release()
    {
        for (const std::function<void()>& answer : std::exchange(held, {}))
            answer();
    }
};
