package android.content;

import android.content.pm.ApplicationInfo;
import android.content.res.Resources;

public abstract class Context {
    public Context getApplicationContext() { return this; }
    public <T> T getSystemService(Class<T> serviceClass) { return null; }
    public Resources getResources() { return null; }
    public String getPackageName() { return null; }
    public ApplicationInfo getApplicationInfo() { return null; }
    public int checkSelfPermission(String permission) { return 0; }
}
