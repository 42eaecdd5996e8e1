#pragma once
#include <string>
#include <vector>

namespace engine {

// Form fields of a POST. Sent URL-encoded, or as multipart/form-data once a binary field is added.
class HttpForm {
  public:
    struct Field {
        std::string name;
        std::string value;  // text, or the bytes of a binary field
        std::string fileName;
        std::string mimeType;
        bool binary = false;
    };

    void AddField(std::string name, std::string value);
    void AddBinaryData(std::string name, std::string bytes, std::string fileName = "file.dat",
                       std::string mimeType = "application/octet-stream");

    bool Empty() const { return fields_.empty(); }
    bool IsMultipart() const { return multipart_; }
    const std::vector<Field>& Fields() const { return fields_; }
    // "name=value&..." with every byte outside A-Z a-z 0-9 - . _ ~ percent-encoded.
    std::string UrlEncoded() const;

  private:
    std::vector<Field> fields_;
    bool multipart_ = false;
};

}  // namespace engine
