package com.korvane.dashvale;

import android.app.Notification;
import android.app.NotificationManager;
import android.app.PendingIntent;
import android.content.BroadcastReceiver;
import android.content.Context;
import android.content.Intent;

/** Shows a reminder the game scheduled (NotificationBridge); a tap opens the game. */
public class ReminderReceiver extends BroadcastReceiver {
    @Override
    public void onReceive(Context context, Intent intent) {
        int id = intent.getIntExtra(NotificationBridge.EXTRA_ID, 0);
        String icon = intent.getStringExtra(NotificationBridge.EXTRA_ICON);
        int iconId = icon == null || icon.isEmpty()
                ? 0
                : context.getResources().getIdentifier(icon, "drawable", context.getPackageName());
        if (iconId == 0) iconId = context.getApplicationInfo().icon;
        if (iconId == 0) iconId = android.R.drawable.ic_popup_reminder;
        Intent open = new Intent(context, DashvaleActivity.class);
        open.setFlags(Intent.FLAG_ACTIVITY_NEW_TASK | Intent.FLAG_ACTIVITY_CLEAR_TOP);
        PendingIntent tap = PendingIntent.getActivity(context, id, open, PendingIntent.FLAG_IMMUTABLE);
        Notification notification = new Notification.Builder(context, intent.getStringExtra(NotificationBridge.EXTRA_CHANNEL))
                .setContentTitle(intent.getStringExtra(NotificationBridge.EXTRA_TITLE))
                .setContentText(intent.getStringExtra(NotificationBridge.EXTRA_TEXT))
                .setSmallIcon(iconId)
                .setContentIntent(tap)
                .setAutoCancel(true)
                .build();
        // Without the player's consent (Android 13 and later) the service shows nothing.
        context.getSystemService(NotificationManager.class).notify(id, notification);
    }
}
