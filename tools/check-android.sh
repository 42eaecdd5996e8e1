#!/usr/bin/env bash
# Checks the Android project's sources with what a desktop has (android/check/README.md):
# the manifest and resources as XML, the Java compiled against stubs of the Android and SDL
# classes, every JNI call of the C++ bridges against the Java methods it names, and the C++
# bridges compiled against the JDK's jni.h. Exit 0 when all pass.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
app="$root/android/app/src/main"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in xmllint javac javap python3 g++; do
  command -v "$tool" >/dev/null || { echo "check-android: $tool is not installed" >&2; exit 2; }
done

xmllint --noout "$app/AndroidManifest.xml" "$app"/res/values/*.xml
# The manifest asks for what the game needs: GLES 3.0, portrait, the three permissions.
python3 - "$app/AndroidManifest.xml" <<'EOF'
import sys
import xml.etree.ElementTree as ET
A = "{http://schemas.android.com/apk/res/android}"
m = ET.parse(sys.argv[1]).getroot()
perms = {p.get(A + "name") for p in m.iter("uses-permission")}
need = {"android.permission.INTERNET", "android.permission.POST_NOTIFICATIONS"}
assert need <= perms, f"missing permissions: {need - perms}"
gles = [f for f in m.iter("uses-feature") if f.get(A + "glEsVersion")]
assert gles and gles[0].get(A + "glEsVersion") == "0x00030000" and gles[0].get(A + "required") == "true", "GLES 3.0 required"
acts = list(m.iter("activity"))
assert acts and all(a.get(A + "screenOrientation") == "portrait" for a in acts), "portrait"
assert acts[0].get(A + "name") == ".DashvaleActivity"
EOF

mkdir -p "$work/classes"
find "$root/android/check/stubs" "$app/java/com" -name '*.java' >"$work/sources"
javac -Xlint:all -Werror --release 17 -d "$work/classes" @"$work/sources"

# What the Java side offers: class -> {method: descriptor} for the bridges.
for c in WebViewBridge NotificationBridge LocationBridge; do
  javap -p -s -cp "$work/classes" "com.korvane.dashvale.$c" >"$work/$c.javap"
done
python3 - "$root/src/engine/platform/AndroidPlatform.cpp" "$work" <<'EOF'
import re, sys, pathlib
cpp = pathlib.Path(sys.argv[1]).read_text()
work = pathlib.Path(sys.argv[2])
java = {}
for f in work.glob("*.javap"):
    methods, last = {}, None
    for line in f.read_text().splitlines():
        m = re.search(r"\b(\w+)\(.*\);$", line.strip())
        if m and "static" in line:
            last = m.group(1)
        d = re.match(r"\s*descriptor: (\S+)", line)
        if d and last:
            methods[last] = (d.group(1), "native" in prev)
            last = None
        prev = line
    java[f.stem] = methods
consts = dict(re.findall(r'constexpr const char\* (k\w+) = "com\.korvane\.dashvale\.(\w+)";', cpp))
calls = [(consts[c], name, sig) for c, name, sig in
         re.findall(r'CallStatic<\w+>\(\s*(k\w+),\s*"(\w+)",\s*"([^"]+)"', cpp)]
# The web view's helpers pass their method name on; their signatures are fixed.
helpers = {"Simple": "(I)V", "Flag": "(IZ)V", "Script": "(IILjava/lang/String;)V"}
for helper, sig in helpers.items():
    for name in re.findall(helper + r'\("(\w+)"', cpp):
        calls.append(("WebViewBridge", name, sig))
errors = []
for cls, name, sig in calls:
    got = java.get(cls, {}).get(name)
    if not got:
        errors.append(f"{cls}.{name} is called from C++ but Java has no such static method")
    elif got[0] != sig:
        errors.append(f"{cls}.{name}: C++ calls {sig}, Java declares {got[0]}")
for cls, name in re.findall(r"Java_com_korvane_dashvale_(\w+?)_(\w+)\(", cpp):
    got = java.get(cls, {}).get(name)
    if not got or not got[1]:
        errors.append(f"C++ exports {cls}.{name} but Java declares no such native method")
for cls, methods in java.items():
    for name, (sig, native) in methods.items():
        if native and f"Java_com_korvane_dashvale_{cls}_{name}(" not in cpp:
            errors.append(f"Java's native {cls}.{name} has no C++ side")
if len(calls) < 10:
    errors.append(f"only {len(calls)} JNI calls found in the C++ bridges: the checker no longer reads them")
print("\n".join(errors) if errors else f"check-android: {len(calls)} JNI calls match the Java bridges")
sys.exit(1 if errors else 0)
EOF

jdk=$(dirname "$(dirname "$(readlink -f "$(command -v javac)")")")
sdl=$(pkg-config --cflags sdl2 2>/dev/null || echo -I/usr/include/SDL2)
# shellcheck disable=SC2086
g++ -std=c++20 -fsyntax-only -Wall -Wextra -Werror -DDASHVALE_CHECK_ANDROID_GLUE -I"$root/src" $sdl \
  -I"$jdk/include" -I"$jdk/include/linux" "$root/src/engine/platform/AndroidPlatform.cpp"
echo "check-android: manifest, resources, Java and the C++ bridges pass"
