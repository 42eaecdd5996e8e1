#pragma once
#include <string>
#include <vector>

namespace engine {

class FontFace;

// What a label is given: a primary face and the faces that stand in for the scripts it lacks
// (Arabic and Latin fonts cover each other's letters, CJK covers Han and kana). Fonts come from
// the FontLibrary and live for the whole process, so labels keep plain pointers to them.
class Font {
  public:
    Font(std::string name, std::vector<FontFace*> faces);

    const std::string& name() const { return name_; }
    FontFace* primary() const { return faces_.empty() ? nullptr : faces_.front(); }
    const std::vector<FontFace*>& faces() const { return faces_; }
    // The first face that has a glyph for c; the primary one (drawing its missing-glyph box)
    // when none has.
    FontFace* FaceFor(char32_t c) const;

  private:
    std::string name_;
    std::vector<FontFace*> faces_;
};

}  // namespace engine
