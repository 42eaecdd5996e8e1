#include "meta/GeocodeAnswer.h"

#include <pugixml.hpp>

namespace Korvane::Dashvale {
namespace {

bool AsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The first element of that name anywhere below `node`, in document order.
pugi::xml_node FirstNamed(const pugi::xml_node& node, const char* name) {
    return node.find_node([name](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && std::string_view(n.name()) == name;
    });
}

}  // namespace

std::optional<std::string> GeocodeAnswer::CountryCode(std::string_view text) {
    if (text.size() != 2 || !AsciiLetter(text[0]) || !AsciiLetter(text[1])) return std::nullopt;
    std::string code(text);
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return code;
}

std::optional<std::string> GeocodeAnswer::Country(std::string_view xml) {
    pugi::xml_document document;
    // pugixml expands only the built-in entities: a document type cannot make the answer grow.
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) return std::nullopt;
    if (std::string_view(FirstNamed(document, "status").text().get()) != "OK") return std::nullopt;
    const pugi::xml_node result = FirstNamed(document, "result");
    for (const pugi::xml_node& component : result.children("address_component")) {
        bool country = false;
        for (const pugi::xml_node& type : component.children("type"))
            if (std::string_view(type.text().get()) == "country") country = true;
        if (country) return CountryCode(component.child("short_name").text().get());
    }
    return std::nullopt;
}

}  // namespace Korvane::Dashvale
