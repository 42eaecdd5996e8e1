#pragma once

namespace NetWork {

class JsonReader;
class JsonWriter;

// A record maps to a JSON object by listing its members once, in wire order, under their wire
// names:
//
//     template <class Io> void JsonFields(Io& io) {
//         io("id", id);
//         io("posision", posision);
//     }
//
// The same list serves reading (JsonReader) and writing (JsonWriter). A derived record lists its
// base first (Base::JsonFields(io)) and then its own members.
template <class T>
concept JsonRecord = requires(T& record, JsonReader& reader, JsonWriter& writer) {
    record.JsonFields(reader);
    record.JsonFields(writer);
};

}  // namespace NetWork
