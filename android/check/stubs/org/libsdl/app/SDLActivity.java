package org.libsdl.app;

import android.app.Activity;

// The part of SDL's activity (SDL 2.x, android-project/app/src/main/java) the game's code uses.
public abstract class SDLActivity extends Activity {
    protected String[] getLibraries() { return new String[] {"SDL2", "main"}; }
}
