/*
 * Encodes and decodes the tagged records of the component stream. RecordWriter appends each record
 * as the signature, the class name and an empty object name, then name and tagged value pairs,
 * closed by two zero bytes. RecordReader walks the same layout with a cursor into bytes it does
 * not own, checks the bytes left before every read, and keeps only the first error. Texts leave
 * the reader as UTF-8 whatever their tag: single-byte ones go through the decoder passed in, the
 * rest through a UTF-16 round trip. Integers and lengths are little-endian throughout.
 */
#include "core/listfile/component_stream.h"

#include <stdexcept>

#include "core/text.h"

namespace rotapix::core::listfile {
namespace {

constexpr std::string_view kSignature = "TPF0";
// An Extended value is 80 bits, so ten bytes; the reader steps over them without decoding.
constexpr size_t kExtendedBytes = 10;

// Any byte at or above 0x80 makes the text non-ASCII, so it cannot go into a single-byte tag
// unchanged.
bool IsAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

void RecordWriter::U32(uint32_t value) {
    // Little-endian: 0x12345678 goes out as 78 56 34 12.
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<char>(value >> shift));
}

void RecordWriter::ShortString(std::string_view text) {
    // A single length byte caps names at 255 bytes, so longer ones throw instead of having their
    // length wrap.
    if (text.size() > 255) throw std::length_error("a name of the component stream is longer than 255 bytes");
    out_.push_back(static_cast<char>(text.size()));
    out_.append(text);
}

void RecordWriter::Begin(std::string_view className) {
    out_.append(kSignature);
    ShortString(className);
    ShortString({});
}

void RecordWriter::Integer(std::string_view name, int32_t value) {
    ShortString(name);
    // The range picks the tag: 127 takes Int8, 128 takes Int16, and -200 is written as Int16 with
    // bytes 38 FF. The reader sign-extends each form back.
    if (value >= -128 && value <= 127) {
        Tag(ValueTag::Int8);
        out_.push_back(static_cast<char>(value));
    } else if (value >= -32768 && value <= 32767) {
        Tag(ValueTag::Int16);
        out_.push_back(static_cast<char>(value));
        out_.push_back(static_cast<char>(value >> 8));
    } else {
        Tag(ValueTag::Int32);
        U32(static_cast<uint32_t>(value));
    }
}

void RecordWriter::Text(std::string_view name, std::string_view utf8) {
    // The property name is left out as well, so a reader finds no such property at all.
    if (utf8.empty()) return;
    ShortString(name);
    if (IsAscii(utf8)) {
        // Up to 255 ASCII bytes fit the one-byte length of String; more need the four-byte length
        // of LString.
        if (utf8.size() <= 255) {
            Tag(ValueTag::String);
            out_.push_back(static_cast<char>(utf8.size()));
        } else {
            Tag(ValueTag::LString);
            U32(static_cast<uint32_t>(utf8.size()));
        }
        out_.append(utf8);
        return;
    }
    // Characters are UTF-16 code units, as the stream's readers count them.
    const std::u16string wide = Utf8ToUtf16(utf8);
    const std::string clean = Utf16ToUtf8(wide);
    // WString costs two bytes per code unit and Utf8String one byte per UTF-8 byte, so the smaller
    // one wins and a tie goes to WString. For example, "é" is one unit against two bytes and
    // becomes WString, while "aé" is two units against three bytes and becomes Utf8String. Both
    // forms come from the same round-tripped text.
    if (clean.size() >= 2 * wide.size()) {
        Tag(ValueTag::WString);
        U32(static_cast<uint32_t>(wide.size()));
        for (const char16_t unit : wide) {
            // Low byte first, the UTF-16LE order the reader assembles.
            out_.push_back(static_cast<char>(unit & 0xFF));
            out_.push_back(static_cast<char>(unit >> 8));
        }
    } else {
        Tag(ValueTag::Utf8String);
        U32(static_cast<uint32_t>(clean.size()));
        out_.append(clean);
    }
}

void RecordWriter::Boolean(std::string_view name, bool value) {
    ShortString(name);
    Tag(value ? ValueTag::True : ValueTag::False);
}

void RecordWriter::Identifier(std::string_view name, std::string_view identifier) {
    ShortString(name);
    Tag(ValueTag::Ident);
    ShortString(identifier);
}

void RecordWriter::Set(std::string_view name, const std::vector<std::string>& members) {
    ShortString(name);
    Tag(ValueTag::Set);
    for (const std::string& member : members) ShortString(member);
    // The zero byte reads back as an empty member name, which ends the set.
    out_.push_back('\0');
}

void RecordWriter::End() {
    // RecordReader::Next reads the first zero back as an empty property name and the second as the
    // child marker, which must be zero.
    out_.push_back('\0');
    out_.push_back('\0');
}

const PropertyValue* Record::Find(std::string_view name) const {
    // A linear scan, so when a name appears twice the earliest property wins.
    for (const Property& property : properties)
        if (property.name == name) return &property.value;
    return nullptr;
}

std::string Latin1ToUtf8(std::string_view text) {
    // Building from chars sign-extends bytes above 0x7F, so byte 0xE9 would become unit 0xFFE9.
    // The loop rewrites each unit from the unsigned byte, which gives U+00E9.
    std::u16string wide(text.begin(), text.end());
    for (size_t i = 0; i < text.size(); ++i) wide[i] = static_cast<unsigned char>(text[i]);
    return Utf16ToUtf8(wide);
}

bool RecordReader::Fail(const char* why) {
    // Only the first reason is kept, so an early-end reason from an inner read is not replaced by
    // its caller's. Returning false lets callers write return Fail(...).
    if (error_.empty()) error_ = why;
    return false;
}

bool RecordReader::Byte(uint8_t& value) {
    if (Remaining() < 1) return Fail("the file ends early");
    value = static_cast<uint8_t>(bytes_[at_++]);
    return true;
}

bool RecordReader::Bytes(size_t count, std::string& out) {
    if (Remaining() < count) return Fail("the file ends early");
    out.assign(bytes_.substr(at_, count));
    at_ += count;
    return true;
}

bool RecordReader::Int(size_t size, int32_t& value) {
    if (Remaining() < size) return Fail("the file ends early");
    uint32_t raw = 0;
    // Assembles the 1, 2 or 4 little-endian bytes into the low bits of raw.
    for (size_t i = 0; i < size; ++i) raw |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
    at_ += size;
    // Sign-extends the narrower forms.
    const int unused = static_cast<int>(32 - 8 * size);
    // For size 2, unused is 16: raw 0xFF38 shifts to 0xFF380000 and back down to -200. Size 4
    // takes raw directly, which avoids a shift by 32.
    value = unused ? static_cast<int32_t>(raw << unused) >> unused : static_cast<int32_t>(raw);
    return true;
}

bool RecordReader::ShortString(std::string& out) {
    uint8_t length = 0;
    return Byte(length) && Bytes(length, out);
}

bool RecordReader::Value(PropertyValue& value) {
    uint8_t tag = 0;
    if (!Byte(tag)) return false;
    // Any byte is stored as a tag; values outside the known ones reach the default branch and
    // fail.
    value.tag = static_cast<ValueTag>(tag);
    int32_t length = 0;
    std::string raw;
    switch (value.tag) {
        case ValueTag::Int8: return Int(1, value.integer);
        case ValueTag::Int16: return Int(2, value.integer);
        case ValueTag::Int32: return Int(4, value.integer);
        // The ten bytes are consumed and dropped; only the tag records that the value was there.
        case ValueTag::Extended: return Bytes(kExtendedBytes, raw);
        case ValueTag::False:
        case ValueTag::True: return true;
        case ValueTag::Ident: return ShortString(value.text);
        case ValueTag::String:
            if (!ShortString(raw)) return false;
            value.text = decode_(raw);
            return true;
        case ValueTag::LString:
            // If the length itself could not be read, the early-end reason set by Int stays,
            // because Fail keeps the first reason.
            if (!Int(4, length) || length < 0) return Fail("a text length is out of range");
            if (!Bytes(static_cast<size_t>(length), raw)) return false;
            value.text = decode_(raw);
            return true;
        case ValueTag::Utf8String:
            if (!Int(4, length) || length < 0) return Fail("a text length is out of range");
            if (!Bytes(static_cast<size_t>(length), raw)) return false;
            value.text = Utf16ToUtf8(Utf8ToUtf16(raw));  // invalid sequences become U+FFFD
            return true;
        case ValueTag::WString: {
            if (!Int(4, length) || length < 0) return Fail("a text length is out of range");
            // Dividing the bytes left, instead of doubling the count, cannot overflow, and the
            // check fails before the buffer is sized: a count of 0x7FFFFFFF with ten bytes left is
            // refused without allocating.
            if (Remaining() / 2 < static_cast<size_t>(length)) return Fail("the file ends early");
            std::u16string wide(static_cast<size_t>(length), u'\0');
            for (char16_t& unit : wide) {
                unit = static_cast<char16_t>(static_cast<uint8_t>(bytes_[at_]) | static_cast<uint8_t>(bytes_[at_ + 1])
                                                                                     << 8);
                at_ += 2;
            }
            value.text = Utf16ToUtf8(wide);
            return true;
        }
        case ValueTag::Set:
            // Members collect until an empty name; a set that runs off the end fails with the
            // early-end reason.
            for (;;) {
                std::string member;
                if (!ShortString(member)) return false;
                if (member.empty()) return true;
                value.members.push_back(std::move(member));
            }
        default: return Fail("a value has an unknown tag");
    }
}

bool RecordReader::Next(Record& record) {
    // The record is cleared first, so a failed read leaves no properties from an earlier record.
    record = Record{};
    std::string signature, objectName;
    if (!Bytes(kSignature.size(), signature)) return false;
    if (signature != kSignature) return Fail("a record does not begin with TPF0");
    // The object name is read only to step past it.
    if (!ShortString(record.className) || !ShortString(objectName)) return false;
    for (;;) {
        Property property;
        if (!ShortString(property.name)) return false;
        if (property.name.empty()) break;
        if (!Value(property.value)) return false;
        record.properties.push_back(std::move(property));
    }
    uint8_t children = 0;
    if (!Byte(children)) return false;
    // A nonzero byte would open a child list, which is refused instead of being parsed.
    if (children != 0) return Fail("a record holds a child object");
    return true;
}

}  // namespace rotapix::core::listfile
