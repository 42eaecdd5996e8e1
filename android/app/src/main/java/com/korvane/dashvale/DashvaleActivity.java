package com.korvane.dashvale;

import android.Manifest;
import android.content.pm.PackageManager;
import android.os.Build;
import android.os.Bundle;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's, loading the game's library (libdashvale.so, whose SDL_main is the
 * game's main) and giving the bridges the activity they work in.
 */
public class DashvaleActivity extends SDLActivity {
    private static final int NOTIFICATION_REQUEST = 1;

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "dashvale"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        WebViewBridge.init(this);
        NotificationBridge.init(this);
        LocationBridge.init(this);
        // Reminders need the player's consent from Android 13 on; asked once, at the first start.
        if (Build.VERSION.SDK_INT >= 33
                && checkSelfPermission(Manifest.permission.POST_NOTIFICATIONS) != PackageManager.PERMISSION_GRANTED) {
            requestPermissions(new String[] {Manifest.permission.POST_NOTIFICATIONS}, NOTIFICATION_REQUEST);
        }
    }
}
