#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rotapix::core {

// A profile (INI) file held as text, edited key by key the way the system's
// profile functions do: section and key names compare without regard to
// ASCII case, blanks around names and values are ignored, one pair of
// enclosing quotes is dropped on reading, and every other line (comments,
// other sections, unknown keys) is kept as it was.
class IniDocument {
public:
    explicit IniDocument(std::string text = {});

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    void Set(std::string_view section, std::string_view key, std::string_view value);

    const std::string& Text() const { return text_; }

private:
    struct Span {
        size_t begin = 0;  // first byte of the line
        size_t end = 0;    // one past the line break
    };
    std::optional<Span> FindSection(std::string_view section) const;
    std::optional<Span> FindKey(const Span& section, std::string_view key) const;

    std::string text_;
};

}  // namespace rotapix::core
