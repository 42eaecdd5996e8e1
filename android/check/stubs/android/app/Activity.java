package android.app;

import android.content.Context;
import android.os.Bundle;
import android.view.View;
import android.view.ViewGroup;

public abstract class Activity extends Context {
    protected void onCreate(Bundle savedInstanceState) {}
    public void runOnUiThread(Runnable action) {}
    public void addContentView(View view, ViewGroup.LayoutParams params) {}
    public void requestPermissions(String[] permissions, int requestCode) {}
}
