/*
 * Connects the engine to the app's Java classes for web views, notifications and location. Calls
 * to Java go through CallStatic, which finds the class with AppClass, logs and clears exceptions
 * and returns a zero value on failure. Calls from Java arrive on the UI thread, where Post wraps
 * them in an SDL event; HandleEvent later unpacks it, finds the view by id and lets it deliver the
 * event. Script callbacks wait in their view under a token until the result with that token comes
 * back. Where the glue is not compiled, the same functions exist but do nothing.
 */
#include "engine/platform/AndroidPlatform.h"

#include "engine/platform/WebView.h"

// The glue is compiled for Android only; tools/check-android.sh also compiles it on the desktop
// against the JDK's jni.h (DASHVALE_CHECK_ANDROID_GLUE), so the JNI calls are checked here too.
#if defined(__ANDROID__) || defined(DASHVALE_CHECK_ANDROID_GLUE)

#include <SDL.h>
#include <jni.h>

#if defined(__ANDROID__)
#include <SDL_system.h>
#else
// SDL_system.h declares these two only for Android, so the desktop check declares them itself.
extern "C" void* SDL_AndroidGetJNIEnv(void);
extern "C" void* SDL_AndroidGetActivity(void);
#endif

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace engine {
namespace {

// The Java classes of android/app/src/main/java/com/korvane/dashvale.
constexpr const char* kWebViewBridge = "com.korvane.dashvale.WebViewBridge";
constexpr const char* kNotificationBridge = "com.korvane.dashvale.NotificationBridge";
constexpr const char* kLocationBridge = "com.korvane.dashvale.LocationBridge";

// A JNIEnv belongs to one thread, so it is asked for at each use and not kept in a global.
JNIEnv* Env() {
    return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
}

// A Java exception is logged and cleared: nothing crosses into the game as an exception.
bool Failed(JNIEnv* env, const char* what) {
    // Most JNI calls are not allowed while an exception is pending, so this has to run after a
    // call that may throw and before the next one. The description is printed first because
    // clearing discards the exception.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    Log::Error(std::string("android: ") + what + " failed in Java");
    return true;
}

// The app's classes are not on the class path of SDL's thread: they are loaded through the
// activity's class loader, once, and kept as global references.
jclass AppClass(const char* dotted) {
    // A class that could not be loaded is remembered as null and not tried again. A missing
    // environment or activity is not remembered, as that return comes before the entry is made.
    static std::map<std::string, jclass> loaded;
    if (auto it = loaded.find(dotted); it != loaded.end()) return it->second;
    JNIEnv* env = Env();
    jobject activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (!env || !activity) return nullptr;
    jclass activityClass = env->GetObjectClass(activity);
    jmethodID getLoader = env->GetMethodID(activityClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env->CallObjectMethod(activity, getLoader);
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    // loadClass takes the name with dots, unlike FindClass above, which takes slashes.
    jstring name = env->NewStringUTF(dotted);
    auto found = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
    jclass global = nullptr;
    // A local reference would not outlast this call's clean-up, and the cache needs the class for
    // as long as the process runs.
    if (!Failed(env, dotted) && found) global = static_cast<jclass>(env->NewGlobalRef(found));
    // Local references are freed by themselves only when native code returns to Java, which a
    // long-running game loop does not do, so each one is deleted by hand. That includes the
    // activity, which SDL hands out as a new local reference.
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(found);
    env->DeleteLocalRef(loaderClass);
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(activityClass);
    env->DeleteLocalRef(activity);
    loaded[dotted] = global;
    return global;
}

// A local Java string for the length of one call.
class JavaString {
  public:
    JavaString(JNIEnv* env, const std::string& text) : env_(env), value_(env->NewStringUTF(text.c_str())) {}
    ~JavaString() { env_->DeleteLocalRef(value_); }
    JavaString(const JavaString&) = delete;
    JavaString& operator=(const JavaString&) = delete;
    // CallStatic deduces its argument types as given, so this conversion does not happen by itself
    // there: callers cast to jstring, or the template would try to copy a JavaString.
    operator jstring() const { return value_; }

  private:
    JNIEnv* env_;
    jstring value_;
};

// Copies the text, so the result stays valid after the Java string is gone. Null gives an empty
// string; the reference itself still belongs to the caller.
std::string FromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(text, chars);
    return out;
}

// Calls a static method of an app class; R is void, jboolean, jint, jdouble or jstring.
template <typename R, typename... Args>
R CallStatic(const char* cls, const char* method, const char* signature, Args... args) {
    // The arguments pass through C varargs, so the compiler does not check them against the
    // signature. Each must already have the exact JNI type, such as jlong for J, which is why
    // callers cast every one.
    JNIEnv* env = Env();
    jclass c = AppClass(cls);
    jmethodID id = env && c ? env->GetStaticMethodID(c, method, signature) : nullptr;
    if (!id) {
        // A failed lookup leaves a NoSuchMethodError pending, which must be cleared before further
        // JNI calls.
        if (env) Failed(env, method);
        Log::Error(std::string("android: ") + cls + "." + method + " is missing");
        return R();
    }
    if constexpr (std::is_same_v<R, void>) {
        env->CallStaticVoidMethod(c, id, args...);
        Failed(env, method);
    } else if constexpr (std::is_same_v<R, jboolean>) {
        R r = env->CallStaticBooleanMethod(c, id, args...);
        // After an exception the returned value means nothing, so the caller gets false here, and
        // 0 or null in the other branches.
        return Failed(env, method) ? R() : r;
    } else if constexpr (std::is_same_v<R, jint>) {
        R r = env->CallStaticIntMethod(c, id, args...);
        return Failed(env, method) ? R() : r;
    } else if constexpr (std::is_same_v<R, jdouble>) {
        R r = env->CallStaticDoubleMethod(c, id, args...);
        return Failed(env, method) ? R() : r;
    } else {
        // The string comes back as a local reference that the caller has to delete, as Url() does.
        auto r = static_cast<jstring>(env->CallStaticObjectMethod(c, id, args...));
        return Failed(env, method) ? R() : r;
    }
}

// --- events from Java's UI thread to the game's ---------------------------------------------

enum class Kind { PageStarted, PageFinished, CloseRequested, ScriptResult };
// One message from Java, allocated by Post and deleted by HandleEvent. text is the page's address
// or the script's result; token is 0 except for script results.
struct BridgeEvent {
    Kind kind;
    int view;
    int token;
    std::string text;
};

Uint32 EventType() {
    // The type is registered once, on first use. Initialising a function's static is thread-safe,
    // so the UI thread and the game thread may both call this.
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

// Any thread: SDL's event queue is the hand-over.
void Post(Kind kind, int view, int token, std::string text) {
    SDL_Event e{};
    e.type = EventType();
    e.user.data1 = new BridgeEvent{kind, view, token, std::move(text)};
    // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative value on
    // error. In the last two cases HandleEvent will not see it, so the message is freed here.
    if (SDL_PushEvent(&e) <= 0) delete static_cast<BridgeEvent*>(e.user.data1);
}

// --- the web view ---------------------------------------------------------------------------------

class AndroidWebView;
// The living views by id, not owned: each adds itself when built and removes itself when
// destroyed.
std::map<int, AndroidWebView*>& Views() {
    static std::map<int, AndroidWebView*> views;
    return views;
}

class AndroidWebView final : public WebView {
  public:
    AndroidWebView() : id_(NextId()) {
        Views()[id_] = this;
        CallStatic<void>(kWebViewBridge, "create", "(I)V", static_cast<jint>(id_));
    }
    ~AndroidWebView() override {
        // Events still queued for this view find no entry from here on, and HandleEvent drops
        // them.
        Views().erase(id_);
        CallStatic<void>(kWebViewBridge, "destroy", "(I)V", static_cast<jint>(id_));
    }

    void Load(const std::string& url) override {
        JavaString u(Env(), url);
        CallStatic<void>(kWebViewBridge, "load", "(ILjava/lang/String;)V", static_cast<jint>(id_),
                         static_cast<jstring>(u));
    }
    std::string Url() const override {
        jstring url =
            CallStatic<jstring>(kWebViewBridge, "url", "(I)Ljava/lang/String;", static_cast<jint>(id_));
        std::string out = FromJava(Env(), url);
        if (url) Env()->DeleteLocalRef(url);
        return out;
    }
    void GoBack() override { Simple("goBack"); }
    void Stop() override { Simple("stop"); }
    void ClearCache() override { Simple("clearCache"); }
    void SetVisible(bool visible) override { Flag("setVisible", visible); }
    void SetLoadingSpinner(bool enabled) override { Flag("setLoadingSpinner", enabled); }
    void RegisterScript(const std::string& script, ScriptResult onResult) override {
        Script("registerScript", script, std::move(onResult));
    }
    void EvaluateScript(const std::string& script, ScriptResult onResult) override {
        Script("evaluateScript", script, std::move(onResult));
    }

    void Deliver(const BridgeEvent& e) {
        switch (e.kind) {
            case Kind::PageStarted:
                RaisePageStarted(e.text);
                break;
            case Kind::PageFinished:
                RaisePageFinished(e.text);
                break;
            case Kind::CloseRequested:
                // An accepted close only hides the view; the object and its Java side live on
                // until the owner destroys it.
                if (RequestClose()) SetVisible(false);
                break;
            case Kind::ScriptResult:
                if (auto it = results_.find(e.token); it != results_.end()) {
                    // The callback leaves the map before it runs, so it may start further scripts,
                    // and a second result with the same token finds nothing.
                    ScriptResult done = std::move(it->second);
                    results_.erase(it);
                    if (done) done(e.text);
                }
                break;
        }
    }

  private:
    static int NextId() {
        // Ids are not reused, so a late event for a destroyed view cannot reach a newer one.
        static int next = 1;
        return next++;
    }
    void Simple(const char* method) {
        CallStatic<void>(kWebViewBridge, method, "(I)V", static_cast<jint>(id_));
    }
    void Flag(const char* method, bool on) {
        CallStatic<void>(kWebViewBridge, method, "(IZ)V", static_cast<jint>(id_), static_cast<jboolean>(on));
    }
    void Script(const char* method, const std::string& script, ScriptResult onResult) {
        // Tokens count per view, so a result is matched by view and token together. The callback
        // is stored before Java is called, ready for whenever the answer comes.
        const int token = nextToken_++;
        results_[token] = std::move(onResult);
        JavaString s(Env(), script);
        CallStatic<void>(kWebViewBridge, method, "(IILjava/lang/String;)V", static_cast<jint>(id_),
                         static_cast<jint>(token), static_cast<jstring>(s));
    }

    int id_;
    int nextToken_ = 1;
    std::map<int, ScriptResult> results_;
};

// --- notifications and location -------------------------------------------------------------------

class AndroidNotifications final : public LocalNotifications::Platform {
  public:
    void RegisterChannel(const LocalNotifications::Channel& c) override {
        JNIEnv* env = Env();
        JavaString id(env, c.id), name(env, c.name), description(env, c.description);
        jlongArray pattern = env->NewLongArray(static_cast<jsize>(c.vibrationPattern.size()));
        // SetLongArrayRegion needs a contiguous run of jlong, so the pattern is converted by
        // copying. An empty pattern is passed as an array of length zero, not as null.
        std::vector<jlong> values(c.vibrationPattern.begin(), c.vibrationPattern.end());
        if (!values.empty())
            env->SetLongArrayRegion(pattern, 0, static_cast<jsize>(values.size()), values.data());
        CallStatic<void>(kNotificationBridge, "registerChannel",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IZZZZ[JI)V",
                         static_cast<jstring>(id), static_cast<jstring>(name),
                         static_cast<jstring>(description), static_cast<jint>(c.importance),
                         static_cast<jboolean>(c.canBypassDnd), static_cast<jboolean>(c.canShowBadge),
                         static_cast<jboolean>(c.enableLights), static_cast<jboolean>(c.enableVibration),
                         pattern, static_cast<jint>(c.lockScreenVisibility));
        env->DeleteLocalRef(pattern);
    }
    void Schedule(const LocalNotifications::Notification& n) override {
        JNIEnv* env = Env();
        JavaString channel(env, n.channelId), title(env, n.title), text(env, n.text), icon(env, n.smallIcon);
        // Java gets times multiplied by 1000: a repeat of 86400 becomes 86400000. The cast comes
        // before the multiplication, so the product is computed in 64 bits; a fire time of
        // 1700000000 would overflow 32.
        CallStatic<void>(kNotificationBridge, "schedule",
                         "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;JJ)V",
                         static_cast<jint>(n.id), static_cast<jstring>(channel), static_cast<jstring>(title),
                         static_cast<jstring>(text), static_cast<jstring>(icon),
                         static_cast<jlong>(n.fireTime) * 1000, static_cast<jlong>(n.repeatSeconds) * 1000);
    }
    void Cancel(int id) override {
        CallStatic<void>(kNotificationBridge, "cancel", "(I)V", static_cast<jint>(id));
    }
};

class AndroidLocation final : public LocationService::Platform {
  public:
    bool IsEnabledByUser() const override {
        // A failed call yields false, so the service then counts as switched off.
        return CallStatic<jboolean>(kLocationBridge, "isEnabled", "()Z");
    }
    void Start() override { CallStatic<void>(kLocationBridge, "start", "()V"); }
    void Stop() override { CallStatic<void>(kLocationBridge, "stop", "()V"); }
    // LocationBridge's codes are the enum's order.
    LocationService::Status GetStatus() const override {
        const jint code = CallStatic<jint>(kLocationBridge, "status", "()I");
        // A code outside the enum is reported as Failed instead of being cast to a value with no
        // name. The check relies on NotAvailable being the last status.
        if (code < 0 || code > static_cast<jint>(LocationService::Status::NotAvailable))
            return LocationService::Status::Failed;
        return static_cast<LocationService::Status>(code);
    }
    std::optional<LocationService::Position> LastPosition() const override {
        // Asked first because a coordinate of 0 is a valid place and could not stand for having no
        // position.
        if (!CallStatic<jboolean>(kLocationBridge, "hasPosition", "()Z")) return std::nullopt;
        return LocationService::Position{CallStatic<jdouble>(kLocationBridge, "latitude", "()D"),
                                         CallStatic<jdouble>(kLocationBridge, "longitude", "()D")};
    }
};

}  // namespace

bool AndroidPlatform::Available() {
    return true;
}

void AndroidPlatform::Install(Device& device) {
    // The device is handed bare addresses, so both objects are static and outlive this call.
    static AndroidNotifications notifications;
    static AndroidLocation location;
    device.Notifications().SetPlatform(&notifications);
    device.Location().SetPlatform(&location);
    EventType();
}

// The caller owns the view, and destroying it also destroys the Java side.
std::unique_ptr<WebView> AndroidPlatform::MakeWebView() {
    return std::make_unique<AndroidWebView>();
}

bool AndroidPlatform::HandleEvent(const SDL_Event& event) {
    // False leaves the event to the caller's other handlers. An event of this type counts as
    // handled even when its view is gone.
    if (event.type != EventType()) return false;
    auto* e = static_cast<BridgeEvent*>(event.user.data1);
    if (auto it = Views().find(e->view); it != Views().end()) it->second->Deliver(*e);
    // Deliver reads the message by reference, so it is freed only afterwards, whether or not a
    // view was found.
    delete e;
    return true;
}

}  // namespace engine

// Java's side of the hand-over (WebViewBridge's native methods), on Android's UI thread.
extern "C" {
// The JVM finds these functions by name, so package, class and method must match the Java side
// exactly. The text is copied before returning, because the jstring is valid only during the call.
JNIEXPORT void JNICALL Java_com_korvane_dashvale_WebViewBridge_nativePageStarted(JNIEnv* env, jclass,
                                                                                 jint view, jstring url) {
    engine::Post(engine::Kind::PageStarted, view, 0, engine::FromJava(env, url));
}
JNIEXPORT void JNICALL Java_com_korvane_dashvale_WebViewBridge_nativePageFinished(JNIEnv* env, jclass,
                                                                                  jint view, jstring url) {
    engine::Post(engine::Kind::PageFinished, view, 0, engine::FromJava(env, url));
}
JNIEXPORT void JNICALL Java_com_korvane_dashvale_WebViewBridge_nativeCloseRequested(JNIEnv*, jclass,
                                                                                    jint view) {
    // Nothing is hidden here: the view decides in Deliver, on the game's side of the queue.
    engine::Post(engine::Kind::CloseRequested, view, 0, {});
}
JNIEXPORT void JNICALL Java_com_korvane_dashvale_WebViewBridge_nativeScriptResult(JNIEnv* env, jclass,
                                                                                  jint view, jint token,
                                                                                  jstring code) {
    // The token is the one Script() sent out with the code, returned so that the view can find the
    // callback.
    engine::Post(engine::Kind::ScriptResult, view, token, engine::FromJava(env, code));
}
}

#else

namespace engine {

// Without the glue this tells callers that the other functions here have no effect.
bool AndroidPlatform::Available() {
    return false;
}
void AndroidPlatform::Install(Device&) {}
// Null here, so a caller has to check before using the view.
std::unique_ptr<WebView> AndroidPlatform::MakeWebView() {
    return nullptr;
}
bool AndroidPlatform::HandleEvent(const SDL_Event&) {
    return false;
}

}  // namespace engine

#endif
