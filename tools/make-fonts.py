#!/usr/bin/python3
"""Makes assets/fonts/ from Debian's Noto packages (fonts-noto-core, fonts-noto-cjk).

The Latin and Arabic families are copied whole (a few hundred KiB each; they cover every name a
player may type in those scripts). The CJK collection (20 MiB a weight, ten faces) is cut to one
face per language, each keeping its language's standard character set, every character of the
game's texts (assets/lang) and the Latin-1 and full-width forms, with every layout feature,
hint and name kept, so text draws exactly as with the whole font:
  Japanese: JIS X 0208 (6,355 kanji, kana, symbols)
  Korean:   every Hangul syllable and jamo, and the non-Hanja symbols of KS X 1001
  Chinese:  GB 2312 (6,763 hanzi, symbols)
Run with Debian's python3 and python3-fonttools:  tools/make-fonts.py [--check]
--check makes the fonts in a temporary folder and fails when they differ from assets/fonts/.
"""
import filecmp
import glob
import json
import os
import shutil
import sys
import tempfile

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NOTO = "/usr/share/fonts/truetype/noto"
CJK = "/usr/share/fonts/opentype/noto"

WHOLE = ["NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"]
# Face index in NotoSansCJK-*.ttc, output name, character set.
CJK_FACES = [(0, "JP", "euc_jp"), (1, "KR", "hangul"), (2, "SC", "gb2312")]


def two_byte_set(codec, skip_hanja=False):
    chars = set()
    for lead in range(0xA1, 0xFF):
        for trail in range(0xA1, 0xFF):
            try:
                text = bytes([lead, trail]).decode(codec)
            except UnicodeDecodeError:
                continue
            if skip_hanja and 0x4E00 <= ord(text) <= 0x9FFF:
                continue
            chars.update(text)
    return chars


def game_texts():
    chars = set()

    def walk(value):
        if isinstance(value, str):
            chars.update(value)
        elif isinstance(value, list):
            for v in value:
                walk(v)
        elif isinstance(value, dict):
            for v in value.values():
                walk(v)

    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "lang", "*.json"))):
        with open(path, encoding="utf-8") as f:
            walk(json.load(f))
    return chars


def character_set(name):
    chars = set(map(chr, range(0x20, 0x7F))) | set(map(chr, range(0xA0, 0x100)))
    chars |= set(map(chr, range(0x3000, 0x3100)))  # CJK punctuation, kana
    chars |= set(map(chr, range(0xFF01, 0xFFF0)))  # full- and half-width forms
    if name == "hangul":
        chars |= set(map(chr, range(0xAC00, 0xD7A4))) | set(map(chr, range(0x1100, 0x1200)))
        chars |= set(map(chr, range(0x3130, 0x3190))) | two_byte_set("euc_kr", skip_hanja=True)
    else:
        chars |= two_byte_set(name)
    return chars | game_texts()


def make_cjk(index, tag, charset, weight, out_dir):
    font = TTFont(os.path.join(CJK, f"NotoSansCJK-{weight}.ttc"), fontNumber=index)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = True
    options.legacy_kern = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(ord(c) for c in character_set(charset)))
    subsetter.subset(font)
    # Fixed timestamps, so the same packages give the same bytes.
    font["head"].modified = font["head"].created
    font.save(os.path.join(out_dir, f"NotoSansCJK{tag}-{weight}.otf"), reorderTables=True)


def make_all(out_dir):
    for name in WHOLE:
        shutil.copyfile(os.path.join(NOTO, name), os.path.join(out_dir, name))
    for index, tag, charset in CJK_FACES:
        for weight in ("Regular", "Bold"):
            make_cjk(index, tag, charset, weight, out_dir)


def main():
    target = os.path.join(ROOT, "assets", "fonts")
    if "--check" in sys.argv:
        with tempfile.TemporaryDirectory() as temp:
            make_all(temp)
            names = sorted(os.listdir(temp))
            _, mismatch, errors = filecmp.cmpfiles(temp, target, names, shallow=False)
            if mismatch or errors:
                print("differ from assets/fonts:", " ".join(mismatch + errors))
                return 1
            print("assets/fonts matches the packages")
            return 0
    os.makedirs(target, exist_ok=True)
    make_all(target)
    for name in sorted(os.listdir(target)):
        print(f"{os.path.getsize(os.path.join(target, name)):>10}  {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
