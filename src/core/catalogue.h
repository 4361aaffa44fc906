#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rotapix::core {

// Interface language; the numbers are the ones stored under "Nyelv".
enum class Language { Hungarian = 1, English = 2 };

// Windows language identifier of Hungarian (Hungary).
inline constexpr unsigned short kHungarianLangId = 1038;

// Text of a message, log body or dialog caption in the given language
// (UTF-8). The identifier is matched without regard to ASCII letter case;
// an unknown identifier yields the empty text.
std::string CatalogueText(std::string_view identifier, Language language);

// Hungarian systems get the Hungarian interface, every other one English.
Language LanguageFromSystem(unsigned short systemLangId);

// The language a stored "Nyelv" names; any number but 1 and 2 (a missing
// key reads as 0) gives the system's.
Language StoredOrSystemLanguage(int32_t stored, unsigned short systemLangId);

}  // namespace rotapix::core
