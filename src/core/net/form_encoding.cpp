/*
 * Encodes bytes for an application/x-www-form-urlencoded body, and builds the contact form's
 * request body from a ContactMessage by passing its address and joined lines through
 * FormUrlEncode.
 */
#include "core/net/form_encoding.h"

namespace rotapix::core::net {

std::string FormUrlEncode(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(bytes.size());
    for (const char c : bytes) {
        // Taken as unsigned so that a byte above 0x7F gives a high nibble of 8 to F, not a
        // negative index. For example, "a&b c" becomes "a%26b+c".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '*' || byte == '-' || byte == '.' || byte == '_') {
            encoded += c;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

std::string ContactFormBody(const ContactMessage& message) {
    std::string text;
    // Every line ends in CR LF, the last one too, and the encoding turns each into %0D%0A. No
    // lines give an empty message field.
    for (const std::string& line : message.lines) text += line + "\r\n";
    // The name field takes version and sentAt as they are, without encoding.
    return "op=send&name=Rotapix - " + message.version + " - " + message.sentAt +
           "&email=" + FormUrlEncode(message.address) + "&message=" + FormUrlEncode(text) + "&submit=Send+Message";
}

}  // namespace rotapix::core::net
