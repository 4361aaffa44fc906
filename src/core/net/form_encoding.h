#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rotapix::core::net {

// application/x-www-form-urlencoded: letters, digits and "*-._" stay, a blank
// becomes "+", every other byte "%XX". The bytes are taken as they are (the
// caller picks the code page).
std::string FormUrlEncode(std::string_view bytes);

// What the contact form sends, its texts already in the code page to send.
struct ContactMessage {
    std::string version;             // the program's file version
    std::string sentAt;              // the date immediately followed by the time
    std::string address;             // the sender's e-mail address as typed
    std::vector<std::string> lines;  // the message
};

// "op=send&name=Rotapix - <version> - <sentAt>&email=<address>&message=<lines,
// each ended by CR LF>&submit=Send+Message", the address and the message
// encoded so that "&", "=" and line breaks in them stay inside their field.
std::string ContactFormBody(const ContactMessage& message);

}  // namespace rotapix::core::net
