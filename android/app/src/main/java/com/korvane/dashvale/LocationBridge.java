package com.korvane.dashvale;

import android.Manifest;
import android.app.Activity;
import android.content.pm.PackageManager;
import android.location.Location;
import android.location.LocationListener;
import android.location.LocationManager;
import android.os.Looper;

/**
 * The Java side of the location service (engine::AndroidPlatform): the network provider's
 * coarse position, which is all the game asks for (the player's country). Status codes are the
 * order of engine::LocationService::Status.
 */
public final class LocationBridge {
    static final int STOPPED = 0, INITIALIZING = 1, RUNNING = 2, FAILED = 3, NOT_AVAILABLE = 4;
    private static final int PERMISSION_REQUEST = 2;
    private static Activity activity;
    private static volatile int status = STOPPED;
    private static volatile boolean hasPosition;
    private static volatile double latitude, longitude;

    private static final LocationListener listener = new LocationListener() {
        @Override
        public void onLocationChanged(Location location) {
            latitude = location.getLatitude();
            longitude = location.getLongitude();
            hasPosition = true;
            status = RUNNING;
        }
    };

    private LocationBridge() {}

    static void init(Activity a) {
        activity = a;
    }

    private static LocationManager manager() {
        return activity == null ? null : activity.getSystemService(LocationManager.class);
    }

    private static boolean permitted() {
        return activity != null
                && activity.checkSelfPermission(Manifest.permission.ACCESS_COARSE_LOCATION)
                        == PackageManager.PERMISSION_GRANTED;
    }

    static boolean isEnabled() {
        LocationManager m = manager();
        return m != null && m.isProviderEnabled(LocationManager.NETWORK_PROVIDER);
    }

    static void start() {
        LocationManager m = manager();
        if (m == null) {
            status = NOT_AVAILABLE;
            return;
        }
        if (!permitted()) {
            // Asked once; the game's next start finds the answer.
            activity.runOnUiThread(() -> activity.requestPermissions(
                    new String[] {Manifest.permission.ACCESS_COARSE_LOCATION}, PERMISSION_REQUEST));
            status = FAILED;
            return;
        }
        status = INITIALIZING;
        activity.runOnUiThread(() -> {
            try {
                Location last = m.getLastKnownLocation(LocationManager.NETWORK_PROVIDER);
                if (last != null) listener.onLocationChanged(last);
                m.requestLocationUpdates(LocationManager.NETWORK_PROVIDER, 60000L, 1000f, listener, Looper.getMainLooper());
            } catch (SecurityException | IllegalArgumentException e) {
                status = FAILED;
            }
        });
    }

    static void stop() {
        LocationManager m = manager();
        if (m != null) activity.runOnUiThread(() -> m.removeUpdates(listener));
        status = STOPPED;
    }

    static int status() {
        return status;
    }

    static boolean hasPosition() {
        return hasPosition;
    }

    static double latitude() {
        return latitude;
    }

    static double longitude() {
        return longitude;
    }
}
