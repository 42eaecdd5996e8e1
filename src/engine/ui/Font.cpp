/*
 * Builds a label's face list from the usable, non-null faces in the order given, and picks one per
 * character.
 */
#include "engine/ui/Font.h"

#include "engine/ui/FontFace.h"

namespace engine {

Font::Font(std::string name, std::vector<FontFace*> faces) : name_(std::move(name)) {
    for (FontFace* f : faces)
        if (f && f->usable()) faces_.push_back(f);
}

FontFace* Font::FaceFor(char32_t c) const {
    for (FontFace* f : faces_)
        if (f->Provides(c)) return f;
    return primary();
}

}  // namespace engine
