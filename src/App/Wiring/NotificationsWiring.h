#pragma once

// The process's notifications: the notifier that tells how a text recognition ended.
void installNotificationsWiring();

class SystemNotificationService;

// What the desktop's notification server did not take (there is none, or it refused) shows as
// the program's own toast. Once, at launch, for the process's service.
void showUndeliveredNotificationsAsToasts(SystemNotificationService& service);
