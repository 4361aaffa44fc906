/*
 * Edits INI text in place without reparsing it. Lines are split at '\n', so a line's span includes
 * its break, whether "\n" or "\r\n". FindSection gives the body span after the first matching
 * header, up to the next header; FindKey finds the first line in such a span whose text before '='
 * matches. Get reads the value from that line. Set replaces that line, inserts a new key into the
 * section, or appends a new section at the end.
 */
#include "core/ini_document.h"

#include "core/text.h"

namespace rotapix::core {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

// One past the '\n', or the text's end for an unterminated last line, so stepping begin = end
// visits every line and stops.
size_t LineEnd(const std::string& text, size_t begin) {
    const size_t newline = text.find('\n', begin);
    return newline == std::string::npos ? text.size() : newline + 1;
}

// The line without its line break.
std::string_view LineBody(const std::string& text, size_t begin, size_t end) {
    std::string_view line(text.data() + begin, end - begin);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

// Text after ']' is ignored: "[ a ]x" names "a", "[]" names the empty section, and "[a" is no
// header.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = TrimBlanks(line);
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    const size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return TrimBlanks(line.substr(1, close - 1));
}

}  // namespace

IniDocument::IniDocument(std::string text) : text_(std::move(text)) {}

std::optional<IniDocument::Span> IniDocument::FindSection(std::string_view section) const {
    for (size_t begin = 0; begin < text_.size();) {
        const size_t end = LineEnd(text_, begin);
        const auto name = SectionName(LineBody(text_, begin, end));
        if (name && EqualsIgnoringAsciiCase(*name, section)) {
            // The section's body runs to the next section header.
            size_t bodyEnd = end;
            while (bodyEnd < text_.size()) {
                const size_t next = LineEnd(text_, bodyEnd);
                if (SectionName(LineBody(text_, bodyEnd, next))) break;
                bodyEnd = next;
            }
            return Span{end, bodyEnd};
        }
        begin = end;
    }
    return std::nullopt;
}

std::optional<IniDocument::Span> IniDocument::FindKey(const Span& section, std::string_view key) const {
    for (size_t begin = section.begin; begin < section.end;) {
        const size_t end = LineEnd(text_, begin);
        const std::string_view line = LineBody(text_, begin, end);
        // Lines without '=' never match; the text before it is trimmed before comparing.
        const size_t equals = line.find('=');
        if (equals != std::string_view::npos && EqualsIgnoringAsciiCase(TrimBlanks(line.substr(0, equals)), key))
            return Span{begin, end};
        begin = end;
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
    const auto sectionSpan = FindSection(section);
    if (!sectionSpan) return std::nullopt;
    const auto keySpan = FindKey(*sectionSpan, key);
    if (!keySpan) return std::nullopt;
    const std::string_view line = LineBody(text_, keySpan->begin, keySpan->end);
    // FindKey only matches lines holding '=', so find cannot miss here. Example: `name = "a b" `
    // reads as a b; `"a'` keeps its quotes.
    std::string_view value = TrimBlanks(line.substr(line.find('=') + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    // Written with "\r\n" and no blanks around '=', using the caller's spelling of the key.
    std::string line;
    line.append(key).append("=").append(value).append(kLineBreak);

    const auto sectionSpan = FindSection(section);
    if (!sectionSpan) {
        // An unterminated last line gets a break first, so the header starts its own line.
        if (!text_.empty() && text_.back() != '\n') text_.append(kLineBreak);
        text_.append("[").append(section).append("]").append(kLineBreak).append(line);
        return;
    }
    if (const auto keySpan = FindKey(*sectionSpan, key)) {
        // The whole old line is replaced, including its break and any blanks or quotes.
        text_.replace(keySpan->begin, keySpan->end - keySpan->begin, line);
        return;
    }
    // Append after the section's last non-blank line, keeping a blank
    // separator line before the next section where there was one.
    size_t insertAt = sectionSpan->begin;
    for (size_t begin = sectionSpan->begin; begin < sectionSpan->end;) {
        const size_t end = LineEnd(text_, begin);
        if (!TrimBlanks(LineBody(text_, begin, end)).empty()) insertAt = end;
        begin = end;
    }
    // The last non-blank line may be the file's unterminated end, so it gets a break before the
    // new line.
    if (insertAt > 0 && text_[insertAt - 1] != '\n') text_.insert(insertAt, kLineBreak), insertAt += kLineBreak.size();
    text_.insert(insertAt, line);
}

}  // namespace rotapix::core
