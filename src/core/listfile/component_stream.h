#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rotapix::core::listfile {

// Records of the component stream ("TPF0"): one object each, described by
// its published properties as name and tagged value. "listak.bin" is a
// sequence of them.
enum class ValueTag : uint8_t {
    Null = 0,  // ends a property list, a child list or a set
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5,  // 80-bit floating point, kept as it is
    String = 6,    // length byte, single-byte characters
    Ident = 7,
    False = 8,
    True = 9,
    Set = 11,
    LString = 12,     // 4-byte length, single-byte characters
    WString = 18,     // 4-byte count, UTF-16LE code units
    Utf8String = 20,  // 4-byte length, UTF-8
};

// Appends records to `out`. Names of classes, properties and identifiers
// are ours and ASCII; texts are UTF-8 and take the shortest form the
// writing rules allow.
class RecordWriter {
public:
    explicit RecordWriter(std::string& out) : out_(out) {}

    // "TPF0", the class name and the empty object name.
    void Begin(std::string_view className);
    // The shortest of tags 2, 3 and 4 that holds the value.
    void Integer(std::string_view name, int32_t value);
    // Nothing at all for an empty text.
    void Text(std::string_view name, std::string_view utf8);
    void Boolean(std::string_view name, bool value);
    void Identifier(std::string_view name, std::string_view identifier);
    void Set(std::string_view name, const std::vector<std::string>& members);
    // The end of the properties and of the (empty) child list.
    void End();

private:
    void ShortString(std::string_view text);
    void Tag(ValueTag tag) { out_.push_back(static_cast<char>(tag)); }
    void U32(uint32_t value);

    std::string& out_;
};

struct PropertyValue {
    ValueTag tag = ValueTag::Null;
    int32_t integer = 0;               // Int8, Int16, Int32
    std::string text;                  // texts as UTF-8; the name of an Ident
    std::vector<std::string> members;  // Set

    bool IsInteger() const { return tag == ValueTag::Int8 || tag == ValueTag::Int16 || tag == ValueTag::Int32; }
    bool IsText() const {
        return tag == ValueTag::String || tag == ValueTag::LString || tag == ValueTag::WString ||
               tag == ValueTag::Utf8String;
    }
    bool IsBoolean() const { return tag == ValueTag::False || tag == ValueTag::True; }
};

struct Property {
    std::string name;
    PropertyValue value;
};

struct Record {
    std::string className;
    std::vector<Property> properties;

    // The first property of that name, or null.
    const PropertyValue* Find(std::string_view name) const;
};

// Turns single-byte texts (tags 6 and 12), written in the system code page,
// into UTF-8.
using SingleByteDecoder = std::function<std::string(std::string_view)>;
std::string Latin1ToUtf8(std::string_view text);

// Reads records one after another. Never reads past the bytes and never
// allocates more than the bytes present can fill.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes, SingleByteDecoder decode = Latin1ToUtf8)
        : bytes_(bytes), decode_(std::move(decode)) {}

    size_t Remaining() const { return bytes_.size() - at_; }
    // The next record; false when the bytes end inside it or break the
    // format (Error() says how), or hold a child object, which no record of
    // ours has.
    bool Next(Record& record);
    const std::string& Error() const { return error_; }

private:
    bool Fail(const char* why);
    bool Byte(uint8_t& value);
    bool Bytes(size_t count, std::string& out);
    bool Int(size_t size, int32_t& value);
    bool ShortString(std::string& out);
    bool Value(PropertyValue& value);

    std::string_view bytes_;
    size_t at_ = 0;
    SingleByteDecoder decode_;
    std::string error_;
};

}  // namespace rotapix::core::listfile
