package android.app;

public final class NotificationChannel {
    public NotificationChannel(String id, CharSequence name, int importance) {}
    public void setDescription(String description) {}
    public void setBypassDnd(boolean bypassDnd) {}
    public void setShowBadge(boolean showBadge) {}
    public void enableLights(boolean lights) {}
    public void enableVibration(boolean vibration) {}
    public void setVibrationPattern(long[] pattern) {}
    public void setLockscreenVisibility(int visibility) {}
}
