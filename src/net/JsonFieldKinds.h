#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace NetWork {

// The kinds of field JsonReader and JsonWriter treat apart from plain values and records:
// optionals, shared pointers, vectors and maps keyed by text.
class JsonFieldKinds {
  public:
    JsonFieldKinds() = delete;

    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <class T>
    struct IsPointer : std::false_type {};
    template <class T>
    struct IsPointer<std::shared_ptr<T>> : std::true_type {};
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsStringMap : std::false_type {};
    template <class T, class C, class A>
    struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
};

}  // namespace NetWork
