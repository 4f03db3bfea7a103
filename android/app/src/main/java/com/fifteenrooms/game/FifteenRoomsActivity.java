package com.fifteenrooms.game;

import android.graphics.Insets;
import android.media.AudioAttributes;
import android.media.AudioFocusRequest;
import android.media.AudioManager;
import android.os.Build;
import android.os.Bundle;
import android.view.DisplayCutout;
import android.view.KeyEvent;
import android.view.WindowInsets;
import android.window.OnBackInvokedDispatcher;

import org.libsdl.app.SDLActivity;

// The game's activity: SDL's, loading the game's libraries, and telling the game what SDL
// does not: the part of the screen clear of the cutout and the system bars, whether the
// game may play its music, and the Back key where it comes as a callback.
public class FifteenRoomsActivity extends SDLActivity {
    // The insets, in pixels of the game's window, that the stage keeps clear of.
    private static native void nativeSafeArea(int left, int top, int right, int bottom);
    // Held: the music plays. Lost: another app plays, and the music waits.
    private static native void nativeAudioFocus(boolean held);

    private AudioFocusRequest focusRequest;
    // Ducking is the system's to do: only a loss pauses the music.
    private final AudioManager.OnAudioFocusChangeListener focusListener = change ->
            nativeAudioFocus(change == AudioManager.AUDIOFOCUS_GAIN
                    || change == AudioManager.AUDIOFOCUS_LOSS_TRANSIENT_CAN_DUCK);

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        if (mBrokenLibraries) return;
        getWindow().getDecorView().setOnApplyWindowInsetsListener((view, insets) -> {
            tellSafeArea(insets);
            return view.onApplyWindowInsets(insets);
        });
        // Where the system hands Back to the app as a callback instead of a key event (it
        // always does from Android 16 on), the callback is turned into the key SDL knows, and
        // the game's quit dialog asks before it ends.
        if (Build.VERSION.SDK_INT >= 33) {
            getOnBackInvokedDispatcher().registerOnBackInvokedCallback(
                    OnBackInvokedDispatcher.PRIORITY_DEFAULT, () -> {
                        SDLActivity.onNativeKeyDown(KeyEvent.KEYCODE_BACK);
                        SDLActivity.onNativeKeyUp(KeyEvent.KEYCODE_BACK);
                    });
        }
    }

    @Override
    protected void onResume() {
        super.onResume();
        if (!mBrokenLibraries) requestAudioFocus();
    }

    @Override
    protected void onPause() {
        if (!mBrokenLibraries) abandonAudioFocus();
        super.onPause();
    }

    // The cutout always; the bars only while they are shown (SDL hides them in full screen,
    // and bars swiped in for a moment lie over the game without changing the insets).
    private void tellSafeArea(WindowInsets insets) {
        if (Build.VERSION.SDK_INT >= 30) {
            int types = WindowInsets.Type.displayCutout();
            if (insets.isVisible(WindowInsets.Type.statusBars())) types |= WindowInsets.Type.statusBars();
            if (insets.isVisible(WindowInsets.Type.navigationBars())) types |= WindowInsets.Type.navigationBars();
            Insets safe = insets.getInsets(types);
            nativeSafeArea(safe.left, safe.top, safe.right, safe.bottom);
        } else if (Build.VERSION.SDK_INT >= 28) {
            DisplayCutout cutout = insets.getDisplayCutout();
            if (cutout == null) nativeSafeArea(0, 0, 0, 0);
            else nativeSafeArea(cutout.getSafeInsetLeft(), cutout.getSafeInsetTop(), cutout.getSafeInsetRight(),
                                cutout.getSafeInsetBottom());
        }
    }

    // Asked for each time the game comes to the front; a focus that comes later (a call in
    // progress) arrives through the listener.
    @SuppressWarnings("deprecation")
    private void requestAudioFocus() {
        AudioManager audio = (AudioManager) getSystemService(AUDIO_SERVICE);
        int result;
        if (Build.VERSION.SDK_INT >= 26) {
            if (focusRequest == null) {
                focusRequest = new AudioFocusRequest.Builder(AudioManager.AUDIOFOCUS_GAIN)
                        .setAudioAttributes(new AudioAttributes.Builder()
                                .setUsage(AudioAttributes.USAGE_GAME)
                                .setContentType(AudioAttributes.CONTENT_TYPE_MUSIC)
                                .build())
                        .setAcceptsDelayedFocusGain(true)
                        .setOnAudioFocusChangeListener(focusListener)
                        .build();
            }
            result = audio.requestAudioFocus(focusRequest);
        } else {
            result = audio.requestAudioFocus(focusListener, AudioManager.STREAM_MUSIC, AudioManager.AUDIOFOCUS_GAIN);
        }
        nativeAudioFocus(result == AudioManager.AUDIOFOCUS_REQUEST_GRANTED);
    }

    // Away from the front the game is silent anyway; the focus goes back to whoever wants it.
    @SuppressWarnings("deprecation")
    private void abandonAudioFocus() {
        AudioManager audio = (AudioManager) getSystemService(AUDIO_SERVICE);
        if (Build.VERSION.SDK_INT >= 26) {
            if (focusRequest != null) audio.abandonAudioFocusRequest(focusRequest);
        } else {
            audio.abandonAudioFocus(focusListener);
        }
    }
}
