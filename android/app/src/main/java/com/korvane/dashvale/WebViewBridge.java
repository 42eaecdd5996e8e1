package com.korvane.dashvale;

import android.app.Activity;
import android.graphics.Bitmap;
import android.view.KeyEvent;
import android.view.View;
import android.view.ViewGroup;
import android.webkit.WebSettings;
import android.webkit.WebView;
import android.webkit.WebViewClient;
import android.widget.ProgressBar;

import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/**
 * The Java side of the game's web view (engine::AndroidPlatform in C++): pages shown over the
 * game for payments. The game calls the static methods from its own thread; the views live on
 * the UI thread, so every call is posted there. Page events go back through the native
 * methods, which hand them to the game's thread.
 */
public final class WebViewBridge {
    private static Activity activity;
    private static final Map<Integer, Page> pages = new ConcurrentHashMap<>();

    private WebViewBridge() {}

    static void init(Activity a) {
        activity = a;
    }

    static native void nativePageStarted(int view, String url);
    static native void nativePageFinished(int view, String url);
    static native void nativeCloseRequested(int view);
    static native void nativeScriptResult(int view, int token, String code);

    /** One web view and what the game asked of it. */
    private static final class Page {
        final int id;
        final WebView view;
        final ProgressBar spinner;
        volatile String url = "";
        boolean spinnerEnabled = true;

        Page(int id) {
            this.id = id;
            view = new WebView(activity);
            spinner = new ProgressBar(activity);
            WebSettings settings = view.getSettings();
            settings.setJavaScriptEnabled(true);
            settings.setDomStorageEnabled(true);
            view.setWebViewClient(new WebViewClient() {
                @Override
                public void onPageStarted(WebView v, String address, Bitmap favicon) {
                    url = address;
                    spinner.setVisibility(spinnerEnabled ? View.VISIBLE : View.GONE);
                    nativePageStarted(Page.this.id, address);
                }

                @Override
                public void onPageFinished(WebView v, String address) {
                    url = address;
                    spinner.setVisibility(View.GONE);
                    nativePageFinished(Page.this.id, address);
                }
            });
            // The back key steps back through the pages, then asks the game whether to close.
            view.setOnKeyListener((v, keyCode, event) -> {
                if (keyCode != KeyEvent.KEYCODE_BACK || event.getAction() != KeyEvent.ACTION_UP) return false;
                if (view.canGoBack()) {
                    view.goBack();
                } else {
                    nativeCloseRequested(Page.this.id);
                }
                return true;
            });
            ViewGroup.LayoutParams full =
                    new ViewGroup.LayoutParams(ViewGroup.LayoutParams.MATCH_PARENT, ViewGroup.LayoutParams.MATCH_PARENT);
            activity.addContentView(view, full);
            activity.addContentView(spinner, new ViewGroup.LayoutParams(
                    ViewGroup.LayoutParams.WRAP_CONTENT, ViewGroup.LayoutParams.WRAP_CONTENT));
            spinner.setVisibility(View.GONE);
            view.setVisibility(View.GONE);
        }

        void evaluate(int token, String script) {
            view.evaluateJavascript(script, result -> nativeScriptResult(id, token, "0"));
        }

        void remove() {
            view.stopLoading();
            for (View v : new View[] {view, spinner}) {
                if (v.getParent() instanceof ViewGroup) ((ViewGroup) v.getParent()).removeView(v);
            }
            view.destroy();
        }
    }

    private interface PageCall {
        void run(Page page);
    }

    private static void onPage(int id, PageCall call) {
        if (activity == null) return;
        activity.runOnUiThread(() -> {
            Page page = pages.get(id);
            if (page != null) call.run(page);
        });
    }

    static void create(int id) {
        if (activity == null) return;
        activity.runOnUiThread(() -> pages.put(id, new Page(id)));
    }

    static void destroy(int id) {
        if (activity == null) return;
        activity.runOnUiThread(() -> {
            Page page = pages.remove(id);
            if (page != null) page.remove();
        });
    }

    static void load(int id, String address) {
        onPage(id, page -> {
            page.url = address;
            page.view.loadUrl(address);
        });
    }

    /** Any thread: the address last reported by the view. */
    static String url(int id) {
        Page page = pages.get(id);
        return page == null ? "" : page.url;
    }

    static void goBack(int id) {
        onPage(id, page -> {
            if (page.view.canGoBack()) page.view.goBack();
        });
    }

    static void stop(int id) {
        onPage(id, page -> page.view.stopLoading());
    }

    static void clearCache(int id) {
        onPage(id, page -> page.view.clearCache(true));
    }

    static void setVisible(int id, boolean visible) {
        onPage(id, page -> {
            page.view.setVisibility(visible ? View.VISIBLE : View.GONE);
            if (visible) page.view.requestFocus();
            else page.spinner.setVisibility(View.GONE);
        });
    }

    static void setLoadingSpinner(int id, boolean enabled) {
        onPage(id, page -> page.spinnerEnabled = enabled);
    }

    /** Runs on the page shown now, which is the page it is for. */
    static void registerScript(int id, int token, String script) {
        onPage(id, page -> page.evaluate(token, script));
    }

    static void evaluateScript(int id, int token, String script) {
        onPage(id, page -> page.evaluate(token, script));
    }
}
