#pragma once

// The process's notifications: the notifier that tells how a text recognition ended.
void installNotificationsWiring();
