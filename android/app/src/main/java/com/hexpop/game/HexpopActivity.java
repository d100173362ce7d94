package com.hexpop.game;

import android.content.pm.ActivityInfo;

import org.libsdl.app.SDLActivity;

/**
 * The game's one activity: SDL's activity running the game's native library, which SDL starts
 * at its SDL_main.
 */
public class HexpopActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        // SDL first (the game links against it); the last library is the one holding SDL_main.
        // The shared C++ runtime is loaded by the system as a dependency of both.
        return new String[] {"SDL2", "main"};
    }

    @Override
    protected String[] getArguments() {
        // The game keeps its saved data in the app's private files folder.
        return new String[] {"--data-dir", getFilesDir().getAbsolutePath()};
    }

    @Override
    public void setOrientationBis(int width, int height, boolean resizable, String hint) {
        // The game's window is resizable, which SDL would take as "any orientation"; the game
        // is laid out for portrait only, as the manifest says.
        setRequestedOrientation(ActivityInfo.SCREEN_ORIENTATION_PORTRAIT);
    }
}
