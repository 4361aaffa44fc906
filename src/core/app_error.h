#pragma once

#include <stdexcept>
#include <string>

namespace rotapix::core {

// An error no handler expects; the window's message boundary shows its text
// as the application's error report and the program goes on.
class AppError : public std::runtime_error {
public:
    explicit AppError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace rotapix::core
