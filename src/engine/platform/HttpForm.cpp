/*
 * Collects form fields in the order they are added and writes them out as a URL-encoded string;
 * adding binary data marks the whole form as multipart.
 */
#include "engine/platform/HttpForm.h"

namespace engine {
namespace {

// Works on bytes, not characters: a space becomes "%20", and a two-byte UTF-8 letter such as C3 A9
// becomes "%C3%A9". The unsigned char matters, because a negative value would index kHex out of
// bounds.
void AppendEncoded(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
}

}  // namespace

void HttpForm::AddField(std::string name, std::string value) {
    fields_.push_back(Field{std::move(name), std::move(value), {}, {}, false});
}

void HttpForm::AddBinaryData(std::string name, std::string bytes, std::string fileName,
                             std::string mimeType) {
    fields_.push_back(
        Field{std::move(name), std::move(bytes), std::move(fileName), std::move(mimeType), true});
    // Nothing resets this flag, so text fields added later belong to a multipart form too.
    multipart_ = true;
}

std::string HttpForm::UrlEncoded() const {
    std::string out;
    for (const Field& field : fields_) {
        if (!out.empty()) out += '&';
        AppendEncoded(out, field.name);
        out += '=';
        AppendEncoded(out, field.value);
    }
    return out;
}

}  // namespace engine
