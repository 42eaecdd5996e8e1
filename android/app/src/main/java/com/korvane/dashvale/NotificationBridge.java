package com.korvane.dashvale;

import android.app.AlarmManager;
import android.app.NotificationChannel;
import android.app.NotificationManager;
import android.app.PendingIntent;
import android.content.Context;
import android.content.Intent;

/**
 * The Java side of local notifications (engine::AndroidPlatform): channels on the notification
 * service, each reminder an alarm that wakes ReminderReceiver at its time. The game schedules
 * its reminder again at every start, so alarms lost at a reboot come back with the next start.
 */
public final class NotificationBridge {
    static final String EXTRA_ID = "id";
    static final String EXTRA_CHANNEL = "channel";
    static final String EXTRA_TITLE = "title";
    static final String EXTRA_TEXT = "text";
    static final String EXTRA_ICON = "icon";
    private static Context context;

    private NotificationBridge() {}

    static void init(Context c) {
        context = c.getApplicationContext();
    }

    static void registerChannel(String id, String name, String description, int importance, boolean bypassDnd,
            boolean showBadge, boolean lights, boolean vibration, long[] pattern, int lockScreenVisibility) {
        if (context == null) return;
        // The engine's 0 (none) to 4 (high) are the platform's IMPORTANCE_NONE to IMPORTANCE_HIGH.
        NotificationChannel channel = new NotificationChannel(id, name, Math.max(0, Math.min(4, importance)));
        channel.setDescription(description);
        channel.setBypassDnd(bypassDnd);
        channel.setShowBadge(showBadge);
        channel.enableLights(lights);
        channel.enableVibration(vibration);
        if (pattern.length > 0) channel.setVibrationPattern(pattern);
        channel.setLockscreenVisibility(lockScreenVisibility);
        context.getSystemService(NotificationManager.class).createNotificationChannel(channel);
    }

    private static PendingIntent intentFor(int id, Intent extras) {
        Intent intent = extras != null ? extras : new Intent(context, ReminderReceiver.class);
        return PendingIntent.getBroadcast(
                context, id, intent, PendingIntent.FLAG_UPDATE_CURRENT | PendingIntent.FLAG_IMMUTABLE);
    }

    static void schedule(int id, String channelId, String title, String text, String smallIcon, long fireTimeMillis,
            long repeatMillis) {
        if (context == null) return;
        Intent intent = new Intent(context, ReminderReceiver.class);
        intent.putExtra(EXTRA_ID, id);
        intent.putExtra(EXTRA_CHANNEL, channelId);
        intent.putExtra(EXTRA_TITLE, title);
        intent.putExtra(EXTRA_TEXT, text);
        intent.putExtra(EXTRA_ICON, smallIcon);
        AlarmManager alarms = context.getSystemService(AlarmManager.class);
        PendingIntent pending = intentFor(id, intent);
        // Inexact: a reminder a few minutes late costs nothing and needs no exact-alarm right.
        if (repeatMillis > 0) {
            alarms.setInexactRepeating(AlarmManager.RTC_WAKEUP, fireTimeMillis, repeatMillis, pending);
        } else {
            alarms.setAndAllowWhileIdle(AlarmManager.RTC_WAKEUP, fireTimeMillis, pending);
        }
    }

    static void cancel(int id) {
        if (context == null) return;
        context.getSystemService(AlarmManager.class).cancel(intentFor(id, null));
        context.getSystemService(NotificationManager.class).cancel(id);
    }
}
