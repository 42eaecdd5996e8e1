package android.view;

import android.content.Context;

public class View {
    public static final int VISIBLE = 0;
    public static final int GONE = 8;
    public interface OnKeyListener {
        boolean onKey(View v, int keyCode, KeyEvent event);
    }
    public View(Context context) {}
    public void setVisibility(int visibility) {}
    public boolean requestFocus() { return true; }
    public final android.view.ViewParent getParent() { return null; }
    public void setOnKeyListener(OnKeyListener listener) {}
}
